// WinMessageBox: a modal dialog built in code. A frame with a title bar (and a system menu when
// MB_MOVEABLE), an icon and the word-wrapped text as statics, and a row of push buttons whose ids
// are the MBID_* results; the dialog manager gives it its keyboard (Tab, cursor keys, mnemonics,
// Enter for the default button, Esc for Cancel). Without a screen the text goes to standard error.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "dlg/actual_owner.h"
#include "dlg/dialog_units.h"
#include "dlg/message_box_layout.h"
#include "win/platform_state.h"

namespace pm::dlg {
namespace {

constexpr MessageBoxButton kOk{MBID_OK, "OK"};
constexpr MessageBoxButton kCancel{MBID_CANCEL, "Cancel"};
constexpr MessageBoxButton kRetry{MBID_RETRY, "~Retry"};
constexpr MessageBoxButton kAbort{MBID_ABORT, "~Abort"};
constexpr MessageBoxButton kIgnore{MBID_IGNORE, "~Ignore"};
constexpr MessageBoxButton kYes{MBID_YES, "~Yes"};
constexpr MessageBoxButton kNo{MBID_NO, "~No"};
constexpr MessageBoxButton kEnter{MBID_ENTER, "~Enter"};
constexpr MessageBoxButton kHelp{MBID_HELP, "Help"};

std::vector<MessageBoxButton> ButtonsOf(ULONG style) {
  std::vector<MessageBoxButton> buttons;
  switch (style & 0x000F) {
    case MB_OKCANCEL: buttons = {kOk, kCancel}; break;
    case MB_RETRYCANCEL: buttons = {kRetry, kCancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = {kAbort, kRetry, kIgnore}; break;
    case MB_YESNO: buttons = {kYes, kNo}; break;
    case MB_YESNOCANCEL: buttons = {kYes, kNo, kCancel}; break;
    case MB_CANCEL: buttons = {kCancel}; break;
    case MB_ENTER: buttons = {kEnter}; break;
    case MB_ENTERCANCEL: buttons = {kEnter, kCancel}; break;
    default: buttons = {kOk}; break;
  }
  if (style & MB_HELP) buttons.push_back(kHelp);
  return buttons;
}

LONG SysIconOf(ULONG style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONQUESTION: return SPTR_ICONQUESTION;
    case MB_ICONEXCLAMATION: return SPTR_ICONWARNING;
    case MB_ICONASTERISK: return SPTR_ICONINFORMATION;
    case MB_ICONHAND: return SPTR_ICONERROR;
    default: return 0;
  }
}

// The boxes running now, innermost last: what their procedure needs to know of them.
struct RunningBox {
  HWND frame;
  HWND owner;
  ULONG idWindow;
  bool hasCancel;
  bool moveable;
};
std::vector<RunningBox> runningBoxes;

const RunningBox* BoxOf(HWND frame) {
  for (const RunningBox& box : runningBoxes)
    if (box.frame == frame) return &box;
  return nullptr;
}

MRESULT MessageBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const RunningBox* box = BoxOf(hwnd);
  if (box && msg == WM_COMMAND) {
    const USHORT id = SHORT1FROMMP(mp1);
    if (id == MBID_HELP) {
      WinSendMsg(box->owner, WM_HELP, MPFROMSHORT(static_cast<USHORT>(box->idWindow)),
                 MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      return 0;
    }
    if (id == DID_CANCEL && !box->hasCancel) return 0;  // Esc and Close only where there is a Cancel button
    WinDismissDlg(hwnd, id);
    return 0;
  }
  if (box && msg == WM_ADJUSTWINDOWPOS && !box->moveable && WinIsWindowVisible(hwnd)) {
    static_cast<PSWP>(PVOIDFROMMP(mp1))->fl &= ~SWP_MOVE;  // shown where it was put, it stays there
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

HWND CreateControl(HWND frame, PCSZ windowClass, PCSZ text, ULONG style, const RECTL& r, ULONG id) {
  return WinCreateWindow(frame, windowClass, text, style | WS_VISIBLE, r.xLeft, r.yBottom, r.xRight - r.xLeft,
                         r.yTop - r.yBottom, frame, HWND_BOTTOM, id, nullptr, nullptr);
}

// The box, hidden, with the focus saved on its default button; 0 when it cannot be made.
HWND CreateBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG idWindow, ULONG style,
               const std::vector<MessageBoxButton>& buttons) {
  if (!HaveDialogUnits()) return 0;
  ULONG frameFlags = FCF_TITLEBAR | FCF_DLGBORDER | ((style & MB_MOVEABLE) ? FCF_SYSMENU : 0);
  FRAMECDATA frameData{sizeof(FRAMECDATA), frameFlags, 0, 0};
  const HWND frame = WinCreateWindow(parent, WC_FRAME, caption, FS_DLGBORDER | WS_CLIPSIBLINGS | WS_SAVEBITS, 0, 0, 0,
                                     0, ActualOwner(parent, owner), HWND_TOP, idWindow, &frameData, nullptr);
  if (!frame) return 0;
  WinSetWindowUShort(frame, QWS_FLAGS, WinQueryWindowUShort(frame, QWS_FLAGS) | FF_DIALOGBOX);

  const LONG sysIcon = SysIconOf(style);
  const HPS hps = WinGetPS(frame);
  const MessageBoxLayout layout = LayOutMessageBox(hps, text, sysIcon != 0, buttons);
  WinReleasePS(hps);
  const LONG x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - layout.frame.cx) / 2;
  const LONG y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - layout.frame.cy) / 2;
  WinSetWindowPos(frame, 0, x, y, layout.frame.cx, layout.frame.cy, SWP_MOVE | SWP_SIZE);

  if (sysIcon) {
    const HWND icon = CreateControl(frame, WC_STATIC, "", SS_ICON, layout.icon, 0);
    WinSendMsg(icon, SM_SETHANDLE, MPFROMLONG(WinQuerySysPointer(HWND_DESKTOP, sysIcon, FALSE)), 0);
  }
  CreateControl(frame, WC_STATIC, text, SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, layout.text, 0);

  const size_t defaultIndex = std::min<size_t>((style & 0x0F00) >> 8, buttons.size() - 1);
  HWND defaultButton = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ULONG buttonStyle =
        BS_PUSHBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? BS_DEFAULT : 0);
    const HWND button = CreateControl(frame, WC_BUTTON, buttons[i].text, buttonStyle, layout.buttons[i], buttons[i].id);
    if (i == defaultIndex) defaultButton = button;
  }
  WinSetWindowULong(frame, QWL_DEFBUTTON, defaultButton);
  WinSetWindowULong(frame, QWL_HWNDFOCUSSAVE, defaultButton);
  return frame;
}

ULONG WriteToStandardError(PCSZ text, PCSZ caption) {
  std::fprintf(stderr, "%s\n%s\n", caption ? caption : "", text ? text : "");
  return MBID_ERROR;
}

}  // namespace
}  // namespace pm::dlg

using namespace pm::dlg;

ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle) {
  const pm::win::PlatformState* state = pm::win::Current();
  if (!state || !state->queue) return WriteToStandardError(pszText, pszCaption);
  const std::vector<MessageBoxButton> buttons = ButtonsOf(flStyle);
  const HWND frame = CreateBox(hwndParent ? hwndParent : HWND_DESKTOP, hwndOwner, pszText ? pszText : "",
                               pszCaption ? pszCaption : "", idWindow, flStyle, buttons);
  if (!frame) return WriteToStandardError(pszText, pszCaption);
  const bool hasCancel =
      std::any_of(buttons.begin(), buttons.end(), [](const MessageBoxButton& b) { return b.id == MBID_CANCEL; });
  runningBoxes.push_back({frame, hwndOwner, idWindow, hasCancel, (flStyle & MB_MOVEABLE) != 0});
  WinSubclassWindow(frame, MessageBoxProc);
  const ULONG result = WinProcessDlg(frame);
  std::erase_if(runningBoxes, [frame](const RunningBox& box) { return box.frame == frame; });
  WinDestroyWindow(frame);
  return result;
}
