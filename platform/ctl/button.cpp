// WC_BUTTON: push buttons, check boxes, radio buttons, three-state boxes and user buttons.
//
// A click (pointer released over the button after pressing it, the space bar released, BM_CLICK)
// changes an automatic button's state first and tells the owner last: push and user buttons post
// WM_COMMAND (WM_HELP with BS_HELP, WM_SYSCOMMAND with BS_SYSCOMMAND) with CMDSRC_PUSHBUTTON; the
// other kinds send WM_CONTROL with BN_CLICKED, or BN_DBLCLICKED when the click ended a double click.
// Radio groups run in z-order from a WS_GROUP sibling to the sibling before the next one.
#include <vector>

#include "ctl/control_pointer.h"
#include "ctl/button_look.h"
#include "ctl/button_state.h"
#include "ctl/control_procedures.h"
#include "ctl/window_state.h"
#include "pm_dialog.h"

namespace pm::ctl {
namespace {

using namespace button_look;

ULONG StyleOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

void Redraw(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

// The radio buttons of hwnd's group, in z-order.
std::vector<HWND> RadioGroup(HWND hwnd) {
  HWND first = hwnd;
  while (!(WinQueryWindowULong(first, QWL_STYLE) & WS_GROUP)) {
    const HWND previous = WinQueryWindow(first, QW_PREV);
    if (!previous) break;
    first = previous;
  }
  std::vector<HWND> group;
  for (HWND item = first; item; item = WinQueryWindow(item, QW_NEXT)) {
    if (item != first && (WinQueryWindowULong(item, QWL_STYLE) & WS_GROUP)) break;
    if (LONGFROMMR(WinSendMsg(item, WM_QUERYDLGCODE, MPVOID, MPVOID)) & DLGC_RADIOBUTTON) group.push_back(item);
  }
  return group;
}

USHORT NextCheckState(ULONG style, USHORT check) {
  switch (ButtonKind(style)) {
    case BS_AUTOCHECKBOX: return check ? 0 : 1;
    case BS_AUTO3STATE: return static_cast<USHORT>((check + 1) % 3);
    case BS_AUTORADIOBUTTON: return 1;
    default: return check;
  }
}

void SetCheck(HWND hwnd, ButtonState& state, USHORT check) {
  if (state.check == check) return;
  state.check = check;
  Redraw(hwnd);
}

// The click's effect, then the owner's notification; the owner may destroy the button in its answer,
// so nothing of the button is used afterwards.
void Click(HWND hwnd, ButtonState& state, bool byPointer, bool doubleClick) {
  const ULONG style = StyleOf(hwnd);
  if (IsPushKind(style)) {
    const ULONG message = (style & BS_HELP) ? WM_HELP : (style & BS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), message, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)),
               MPFROM2SHORT(CMDSRC_PUSHBUTTON, byPointer ? TRUE : FALSE));
    return;
  }
  SetCheck(hwnd, state, NextCheckState(style, state.check));
  if (ButtonKind(style) == BS_AUTORADIOBUTTON) {
    for (const HWND other : RadioGroup(hwnd))
      if (other != hwnd && SHORT1FROMMR(WinSendMsg(other, BM_QUERYCHECK, MPVOID, MPVOID)))
        WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
  }
  NotifyOwner(hwnd, doubleClick ? BN_DBLCLICKED : BN_CLICKED, MPFROMHWND(hwnd));
}

void SetHilite(HWND hwnd, ButtonState& state, bool hilite) {
  if (state.hilite == hilite) return;
  state.hilite = hilite;
  Redraw(hwnd);
}

bool PointInside(HWND hwnd, MPARAM mp1) {
  RECTL rect;
  WinQueryWindowRect(hwnd, &rect);
  const auto x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const auto y = static_cast<SHORT>(SHORT2FROMMP(mp1));
  return x >= rect.xLeft && x < rect.xRight && y >= rect.yBottom && y < rect.yTop;
}

void Press(HWND hwnd, ButtonState& state, bool doubleClick) {
  if (!(StyleOf(hwnd) & BS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
  WinSetCapture(HWND_DESKTOP, hwnd);
  state.tracking = true;
  state.doubleClick = doubleClick;
  SetHilite(hwnd, state, true);
}

void Release(HWND hwnd, ButtonState& state, MPARAM mp1) {
  if (!state.tracking) return;
  state.tracking = false;
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  SetHilite(hwnd, state, false);
  if (PointInside(hwnd, mp1)) Click(hwnd, state, true, state.doubleClick);
}

// The space bar presses the button while it is down and clicks it when it comes up.
bool SpaceKey(HWND hwnd, ButtonState& state, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!(flags & KC_VIRTUALKEY) || SHORT2FROMMP(mp2) != VK_SPACE || (flags & (KC_ALT | KC_CTRL))) return false;
  if (!(flags & KC_KEYUP)) {
    state.spaceDown = true;
    SetHilite(hwnd, state, true);
  } else if (state.spaceDown) {
    state.spaceDown = false;
    SetHilite(hwnd, state, false);
    Click(hwnd, state, false, false);
  }
  return true;
}

ULONG DialogCode(ULONG style) {
  switch (ButtonKind(style)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_PUSHBUTTON | ((style & BS_DEFAULT) ? DLGC_DEFAULT : 0);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return DLGC_BUTTON | DLGC_CHECKBOX;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    default: return DLGC_BUTTON;
  }
}

MRESULT Create(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  auto* state = CreateWindowState<ButtonState>(hwnd);
  if (!state) return MRFROMLONG(TRUE);
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  if (create && create->pszText) state->text = create->pszText;
  if (const auto* data = static_cast<const BTNCDATA*>(PVOIDFROMMP(mp1)); data && data->cb >= sizeof(BTNCDATA)) {
    state->check = data->fsCheckState;
    state->hilite = data->fsHiliteState != 0;
    state->image = data->hImage;
  }
  return nullptr;
}

// The old state; push buttons have none.
MRESULT SetCheckMessage(HWND hwnd, ButtonState& state, MPARAM mp1) {
  if (IsPushKind(StyleOf(hwnd))) return nullptr;
  const USHORT old = state.check;
  SetCheck(hwnd, state, SHORT1FROMMP(mp1) > 2 ? 1 : SHORT1FROMMP(mp1));
  return MRFROMSHORT(old);
}

MRESULT SetDefault(HWND hwnd, MPARAM mp1) {
  const ULONG style = StyleOf(hwnd);
  if (ButtonKind(style) != BS_PUSHBUTTON) return MRFROMLONG(FALSE);
  const ULONG wanted = SHORT1FROMMP(mp1) ? (style | BS_DEFAULT) : (style & ~BS_DEFAULT);
  if (wanted != style) {
    WinSetWindowULong(hwnd, QWL_STYLE, wanted);
    Redraw(hwnd);
  }
  return MRFROMLONG(TRUE);
}

MRESULT CheckIndex(HWND hwnd) {
  const std::vector<HWND> group = RadioGroup(hwnd);
  for (size_t i = 0; i < group.size(); ++i)
    if (SHORT1FROMMR(WinSendMsg(group[i], BM_QUERYCHECK, MPVOID, MPVOID))) return MRFROMSHORT(static_cast<USHORT>(i));
  return MRFROMSHORT(static_cast<USHORT>(-1));
}

}  // namespace

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp1, mp2);
  ButtonState* state = WindowState<ButtonState>(hwnd);
  if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY: DestroyWindowState(hwnd, state); return nullptr;
    case WM_PAINT: PaintButton(hwnd, *state); return nullptr;
    case WM_SETWINDOWPARAMS:
      if (!SetTextParams(state->text, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)))) return MRFROMLONG(FALSE);
      Redraw(hwnd);
      return MRFROMLONG(TRUE);
    case WM_QUERYWINDOWPARAMS:
      return MRFROMLONG(QueryTextParams(state->text, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1))));
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: Redraw(hwnd); return nullptr;
    case WM_SETFOCUS:
      if (!SHORT1FROMMP(mp2) && state->spaceDown) {  // the space bar's press ends with the focus
        state->spaceDown = false;
        SetHilite(hwnd, *state, false);
      }
      Redraw(hwnd);
      return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      Press(hwnd, *state, msg == WM_BUTTON1DBLCLK && !IsPushKind(StyleOf(hwnd)));
      return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE:
      if (state->tracking) SetHilite(hwnd, *state, PointInside(hwnd, mp1));
      return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_BUTTON1UP: Release(hwnd, *state, mp1); return MRFROMLONG(TRUE);
    case WM_CHAR:
      if (SpaceKey(hwnd, *state, mp1, mp2)) return MRFROMLONG(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_QUERYDLGCODE: return MRFROMLONG(DialogCode(StyleOf(hwnd)));
    case WM_MATCHMNEMONIC: return MRFROMLONG(MatchesMnemonic(state->text, CHAR1FROMMP(mp1)));
    case BM_CLICK: Click(hwnd, *state, false, false); return nullptr;
    case BM_QUERYCHECK: return MRFROMSHORT(state->check);
    case BM_SETCHECK: return SetCheckMessage(hwnd, *state, mp1);
    case BM_QUERYHILITE: return MRFROMLONG(state->hilite);
    case BM_SETHILITE: {
      const bool old = state->hilite;
      SetHilite(hwnd, *state, SHORT1FROMMP(mp1) != 0);
      return MRFROMLONG(old);
    }
    case BM_SETDEFAULT: return SetDefault(hwnd, mp1);
    case BM_QUERYCHECKINDEX:
      return IsRadioKind(StyleOf(hwnd)) ? CheckIndex(hwnd) : MRFROMSHORT(static_cast<USHORT>(-1));
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
