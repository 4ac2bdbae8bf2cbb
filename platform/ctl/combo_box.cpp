// WC_COMBOBOX: an entry field (CBID_EDIT) above a list box (CBID_LIST). CBS_SIMPLE shows the list
// always; CBS_DROPDOWN and CBS_DROPDOWNLIST show it on demand (the button at the right, Alt+Down,
// F4, CBM_SHOWLIST) and hide it on Enter, Esc, a click on an item or when the focus leaves.
// CBS_DROPDOWNLIST makes the entry field read-only (the text is always one of the items) and
// subclasses it: typed letters pick items by their first letter, a click opens or closes the list.
//
// The box's window covers the entry field and the list. While the list is hidden, the part below
// the entry field takes no mouse input and is painted in the background colour.
#include <algorithm>
#include <string>

#include "ctl/control_procedures.h"
#include "ctl/list_box_state.h"
#include "ctl/window_state.h"

namespace pm::ctl {
namespace {

// Posted to itself when a child lost the focus: by then the new focus window is known. A number
// of the system's range below WM_USER that no declared message uses, so that it meets no
// application's message.
constexpr ULONG kCheckFocus = 0x0FC0;

struct ComboBoxState {
  HWND hwnd = 0;
  HWND entry = 0;
  HWND list = 0;
  PFNWP entryProc = nullptr;  // the entry field's own procedure, under a drop-down list's subclass
  PFNWP listProc = nullptr;   // the list's own procedure, under a drop-down's subclass
  bool showing = false;
};

ULONG Kind(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE) & (CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST); }
bool DropsDown(HWND hwnd) { return Kind(hwnd) != CBS_SIMPLE; }

// The entry field's margins and border round one line of text.
LONG EntryHeight(HWND hwnd) { return ItemHeightOf(hwnd) + 8; }

RECTL ButtonRect(HWND hwnd) {
  RECTL rect;
  WinQueryWindowRect(hwnd, &rect);
  rect.yBottom = std::max(rect.yBottom, rect.yTop - EntryHeight(hwnd));
  rect.xLeft = std::max(rect.xLeft, rect.xRight - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  return rect;
}

void Layout(const ComboBoxState& state) {
  RECTL rect;
  WinQueryWindowRect(state.hwnd, &rect);
  const LONG entryHeight = std::min(EntryHeight(state.hwnd), rect.yTop);
  const LONG buttonWidth = DropsDown(state.hwnd) ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0;
  WinSetWindowPos(state.entry, 0, 0, rect.yTop - entryHeight, std::max<LONG>(0, rect.xRight - buttonWidth), entryHeight,
                  SWP_MOVE | SWP_SIZE);
  WinSetWindowPos(state.list, 0, 0, 0, rect.xRight, std::max<LONG>(0, rect.yTop - entryHeight), SWP_MOVE | SWP_SIZE);
}

void NotifyOwner(const ComboBoxState& state, USHORT code) {
  const HWND owner = WinQueryWindow(state.hwnd, QW_OWNER);
  if (!owner) return;
  WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(state.hwnd, QWS_ID), code), MPFROMHWND(state.hwnd));
}

void ShowList(ComboBoxState& state, bool show) {
  if (!DropsDown(state.hwnd) || show == state.showing) return;
  if (show) NotifyOwner(state, CBN_SHOWLIST);
  state.showing = show;
  if (!show && WinQueryFocus(HWND_DESKTOP) == state.list) WinSetFocus(HWND_DESKTOP, state.entry);
  WinShowWindow(state.list, show);
  WinInvalidateRect(state.hwnd, nullptr, FALSE);
}

// The list's selection becomes the entry field's text.
void TakeSelection(const ComboBoxState& state) {
  const SHORT selected = static_cast<SHORT>(
      SHORT1FROMMR(WinSendMsg(state.list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
  if (selected < 0) return;
  const LONG length =
      static_cast<LONG>(LONGFROMMR(WinSendMsg(state.list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(selected), MPVOID)));
  if (length < 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  WinSendMsg(state.list, LM_QUERYITEMTEXT,
             MPFROM2SHORT(selected, static_cast<USHORT>(std::min<LONG>(length + 1, 0xFFFF))), MPFROMP(text.data()));
  WinSetWindowText(state.entry, text.c_str());
}

MRESULT ChildNotification(ComboBoxState& state, MPARAM mp1) {
  const USHORT id = SHORT1FROMMP(mp1);
  const USHORT code = SHORT2FROMMP(mp1);
  if (id == CBID_LIST) {
    switch (code) {
      case LN_SELECT:
        TakeSelection(state);
        NotifyOwner(state, CBN_LBSELECT);
        break;
      case LN_ENTER:
        ShowList(state, false);
        NotifyOwner(state, CBN_ENTER);
        break;
      case LN_SCROLL: NotifyOwner(state, CBN_LBSCROLL); break;
      case LN_KILLFOCUS: WinPostMsg(state.hwnd, kCheckFocus, MPVOID, MPVOID); break;
      default: break;
    }
  } else if (id == CBID_EDIT) {
    switch (code) {
      case EN_CHANGE: NotifyOwner(state, CBN_EFCHANGE); break;
      case EN_SCROLL: NotifyOwner(state, CBN_EFSCROLL); break;
      case EN_KILLFOCUS: WinPostMsg(state.hwnd, kCheckFocus, MPVOID, MPVOID); break;
      default: break;
    }
  }
  return nullptr;
}

// Keys the entry field (or the list) passed on to the box.
MRESULT Char(ComboBoxState& state, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  const USHORT key = SHORT2FROMMP(mp2);
  if (flags & KC_KEYUP) return WinDefWindowProc(state.hwnd, WM_CHAR, mp1, mp2);
  if (flags & KC_VIRTUALKEY) {
    if ((key == VK_DOWN && (flags & KC_ALT)) || (key == VK_F4 && !(flags & (KC_ALT | KC_CTRL | KC_SHIFT)))) {
      ShowList(state, !state.showing);
      return MRFROMLONG(TRUE);
    }
    if (!(flags & (KC_ALT | KC_CTRL)) && (key == VK_UP || key == VK_DOWN || key == VK_PAGEUP || key == VK_PAGEDOWN))
      return WinSendMsg(state.list, WM_CHAR, mp1, mp2);
    if ((key == VK_ENTER || key == VK_NEWLINE || key == VK_ESC) && state.showing) {
      ShowList(state, false);
      if (key != VK_ESC) NotifyOwner(state, CBN_ENTER);
      return MRFROMLONG(TRUE);
    }
  }
  return WinDefWindowProc(state.hwnd, WM_CHAR, mp1, mp2);
}

bool IsTypedLetter(MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  return (flags & KC_CHAR) && !(flags & (KC_KEYUP | KC_CTRL | KC_ALT | KC_VIRTUALKEY)) &&
         (SHORT1FROMMP(mp2) & 0xFF) > ' ';
}

MRESULT DropDownListEntryProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  ComboBoxState* state = WindowState<ComboBoxState>(WinQueryWindow(hwnd, QW_PARENT));
  if (!state || !state->entryProc) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (msg == WM_CHAR && IsTypedLetter(mp1, mp2)) return WinSendMsg(state->list, WM_CHAR, mp1, mp2);
  if (msg == WM_BUTTON1DOWN) {
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    ShowList(*state, !state->showing);
    return MRFROMLONG(TRUE);
  }
  return state->entryProc(hwnd, msg, mp1, mp2);
}

void FillStrip(HPS hps, LONG left, LONG bottom, LONG right, LONG top, LONG colour) {
  const RECTL strip{left, bottom, right, top};
  WinFillRect(hps, &strip, colour);
}

// The drop button: raised, with a down-pointing arrow.
void PaintButton(HPS hps, const RECTL& r, bool enabled) {
  const LONG light = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0);
  const LONG dark = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0);
  WinFillRect(hps, &r, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0));
  FillStrip(hps, r.xLeft, r.yTop - 1, r.xRight, r.yTop, light);
  FillStrip(hps, r.xLeft, r.yBottom, r.xLeft + 1, r.yTop, light);
  FillStrip(hps, r.xLeft, r.yBottom, r.xRight, r.yBottom + 1, dark);
  FillStrip(hps, r.xRight - 1, r.yBottom, r.xRight, r.yTop, dark);
  const LONG arrow = WinQuerySysColor(HWND_DESKTOP, enabled ? SYSCLR_WINDOWTEXT : SYSCLR_BUTTONDARK, 0);
  const LONG centreX = (r.xLeft + r.xRight) / 2;
  const LONG half = std::max<LONG>(1, (r.xRight - r.xLeft) / 4);
  const LONG top = (r.yBottom + r.yTop) / 2 + half / 2;
  for (LONG row = 0; row < half; ++row)
    FillStrip(hps, centreX - half + row, top - row - 1, centreX + half - row, top - row, arrow);
}

void Paint(const ComboBoxState& state) {
  const HPS hps = WinBeginPaint(state.hwnd, 0, nullptr);
  if (!hps) return;
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const RECTL button = ButtonRect(state.hwnd);
  if (DropsDown(state.hwnd)) PaintButton(hps, button, WinIsWindowEnabled(state.hwnd));
  if (!state.showing) {
    RECTL below;
    WinQueryWindowRect(state.hwnd, &below);
    below.yTop = button.yBottom;
    WinFillRect(hps, &below,
                PresParamColour(state.hwnd, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND));
  }
  WinEndPaint(hps);
}

// A drop-down's list closes when the button is let go over it: the item under it is chosen.
MRESULT DropDownListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  ComboBoxState* state = WindowState<ComboBoxState>(WinQueryWindow(hwnd, QW_PARENT));
  if (!state || !state->listProc) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const MRESULT result = state->listProc(hwnd, msg, mp1, mp2);
  if (msg == WM_BUTTON1UP) ShowList(*state, false);
  return result;
}

MRESULT Create(HWND hwnd, PCREATESTRUCT create) {
  auto* state = CreateWindowState<ComboBoxState>(hwnd);
  if (!state) return MRFROMLONG(TRUE);
  state->hwnd = hwnd;
  const ULONG kind = create->flStyle & (CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST);
  const ULONG entryStyle = WS_VISIBLE | ES_MARGIN | ES_AUTOSCROLL | (kind == CBS_DROPDOWNLIST ? ES_READONLY : 0);
  state->entry = WinCreateWindow(hwnd, WC_ENTRYFIELD, create->pszText, entryStyle, 0, 0, 0, 0, hwnd, HWND_TOP,
                                 CBID_EDIT, nullptr, nullptr);
  state->list = WinCreateWindow(hwnd, WC_LISTBOX, "", LS_NOADJUSTPOS | (kind == CBS_SIMPLE ? WS_VISIBLE : 0), 0, 0, 0,
                                0, hwnd, HWND_TOP, CBID_LIST, nullptr, nullptr);
  state->showing = kind == CBS_SIMPLE;
  if (!state->entry || !state->list) return MRFROMLONG(TRUE);
  if (kind == CBS_DROPDOWNLIST) state->entryProc = WinSubclassWindow(state->entry, DropDownListEntryProc);
  if (kind != CBS_SIMPLE) state->listProc = WinSubclassWindow(state->list, DropDownListBoxProc);
  Layout(*state);
  return MRFROMLONG(FALSE);
}

bool Within(const ComboBoxState& state, HWND hwnd) {
  return hwnd == state.hwnd || hwnd == state.entry || hwnd == state.list || WinIsChild(hwnd, state.list);
}

}  // namespace

MRESULT ComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, static_cast<PCREATESTRUCT>(PVOIDFROMMP(mp2)));
  ComboBoxState* state = WindowState<ComboBoxState>(hwnd);
  if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (msg >= LM_QUERYITEMCOUNT && msg <= LM_DELETEALL) return WinSendMsg(state->list, msg, mp1, mp2);
  if (msg >= EM_QUERYCHANGED && msg <= EM_SETINSERTMODE) return WinSendMsg(state->entry, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY:
      // The children are destroyed after the box: they get their own procedures back first.
      if (state->entryProc) WinSubclassWindow(state->entry, state->entryProc);
      if (state->listProc) WinSubclassWindow(state->list, state->listProc);
      DestroyWindowState(hwnd, state);
      return nullptr;
    case WM_SIZE: Layout(*state); return nullptr;
    case WM_PAINT: Paint(*state); return nullptr;
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS: return WinSendMsg(state->entry, msg, mp1, mp2);
    case WM_QUERYDLGCODE: return WinSendMsg(state->entry, msg, mp1, mp2);
    case WM_SETFOCUS:
      if (SHORT1FROMMP(mp2)) WinSetFocus(HWND_DESKTOP, state->entry);
      return nullptr;
    case WM_ENABLE:
      WinEnableWindow(state->entry, SHORT1FROMMP(mp1));
      WinEnableWindow(state->list, SHORT1FROMMP(mp1));
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    case WM_HITTEST: {
      const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
      if (!state->showing && point.y < ButtonRect(hwnd).yBottom) return MRFROMLONG(static_cast<ULONG>(HT_TRANSPARENT));
      break;
    }
    case WM_BUTTON1DOWN: {
      const RECTL button = ButtonRect(hwnd);
      const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
      if (DropsDown(hwnd) && WinPtInRect(0, &button, &point)) {
        WinSetFocus(HWND_DESKTOP, state->entry);
        ShowList(*state, !state->showing);
      }
      return MRFROMLONG(TRUE);
    }
    case WM_CHAR: return Char(*state, mp1, mp2);
    case WM_CONTROL: return ChildNotification(*state, mp1);
    case kCheckFocus:
      if (!Within(*state, WinQueryFocus(HWND_DESKTOP))) ShowList(*state, false);
      return nullptr;
    case CBM_SHOWLIST: ShowList(*state, SHORT1FROMMP(mp1) != 0); return MRFROMLONG(TRUE);
    case CBM_ISLISTSHOWING: return MRFROMLONG(state->showing);
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::ctl
