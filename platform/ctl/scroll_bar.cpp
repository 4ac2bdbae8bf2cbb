// WC_SCROLLBAR: a range, a position in it and a thumb. The bar never moves itself: it tells its
// owner what the user asks for (WM_VSCROLL for SBS_VERT, else WM_HSCROLL; mp1 the id, mp2 the
// slider position and the SB_* command) and the owner answers with SBM_SETPOS. Arrows and page
// areas repeat while held (first after SV_FIRSTSCROLLRATE, then every SV_SCROLLRATE); a dragged
// thumb reports SB_SLIDERTRACK at every move and SB_SLIDERPOSITION where it is let go. Every held
// action ends with SB_ENDSCROLL. The slider position is 0 for the line and page commands.
#include <algorithm>

#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/scroll_bar_state.h"
#include "ctl/window_state.h"
#include "pm_dialog.h"

namespace pm::ctl {
namespace {

constexpr ULONG kRepeatTimer = 1;

void Redraw(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

void Tell(HWND hwnd, USHORT command, SHORT slider = 0) {
  const bool vertical = (WinQueryWindowULong(hwnd, QWL_STYLE) & SBS_VERT) != 0;
  WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), vertical ? WM_VSCROLL : WM_HSCROLL,
             MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROM2SHORT(static_cast<USHORT>(slider), command));
}

USHORT CommandOf(ScrollPart part) {
  switch (part) {
    case ScrollPart::LineBack: return SB_LINEUP;
    case ScrollPart::LineForward: return SB_LINEDOWN;
    case ScrollPart::PageBack: return SB_PAGEUP;
    case ScrollPart::PageForward: return SB_PAGEDOWN;
    default: return 0;
  }
}

POINTL PointOf(MPARAM mp1) { return {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))}; }

void SetPosition(HWND hwnd, ScrollBarState& state, LONG position) {
  const auto clamped = static_cast<SHORT>(std::clamp<LONG>(position, state.first, std::max(state.first, state.last)));
  if (clamped == state.position) return;
  state.position = clamped;
  Redraw(hwnd);
}

void Press(HWND hwnd, ScrollBarState& state, MPARAM mp1) {
  const POINTL point = PointOf(mp1);
  const ScrollLayout layout = LayoutScrollBar(hwnd, state, state.position);
  const ScrollPart part = PartAt(layout, point);
  if (part == ScrollPart::None) return;
  WinSetCapture(HWND_DESKTOP, hwnd);
  state.pressed = part;
  state.pressedUnderPointer = true;
  state.pointer = point;
  Redraw(hwnd);
  if (part == ScrollPart::Thumb) {
    state.grab = AlongOf(layout, point) - layout.thumbStart;
    state.trackPosition = state.position;
    return;
  }
  WinStartTimer(0, hwnd, kRepeatTimer, static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE)));
  Tell(hwnd, CommandOf(part));
}

void Move(HWND hwnd, ScrollBarState& state, MPARAM mp1) {
  if (state.pressed == ScrollPart::None) return;
  state.pointer = PointOf(mp1);
  const ScrollLayout layout = LayoutScrollBar(hwnd, state, state.position);
  if (state.pressed != ScrollPart::Thumb) {
    const bool under = PartAt(layout, state.pointer) == state.pressed;
    if (under != state.pressedUnderPointer) {
      state.pressedUnderPointer = under;
      Redraw(hwnd);
    }
    return;
  }
  const SHORT tracked = PositionForThumb(layout, state, AlongOf(layout, state.pointer) - state.grab);
  if (tracked == state.trackPosition) return;
  state.trackPosition = tracked;
  Redraw(hwnd);
  Tell(hwnd, SB_SLIDERTRACK, tracked);
}

void Repeat(HWND hwnd, ScrollBarState& state) {
  WinStartTimer(0, hwnd, kRepeatTimer, static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE)));
  // A page area shrinks as the thumb comes towards the pointer: it stops once the thumb is there.
  const ScrollLayout layout = LayoutScrollBar(hwnd, state, state.position);
  if (PartAt(layout, state.pointer) == state.pressed) Tell(hwnd, CommandOf(state.pressed));
}

void Release(HWND hwnd, ScrollBarState& state) {
  const ScrollPart part = state.pressed;
  if (part == ScrollPart::None) return;
  state.pressed = ScrollPart::None;
  state.pressedUnderPointer = false;
  WinStopTimer(0, hwnd, kRepeatTimer);
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  Redraw(hwnd);
  if (part == ScrollPart::Thumb) Tell(hwnd, SB_SLIDERPOSITION, state.trackPosition);
  Tell(hwnd, SB_ENDSCROLL);
}

// Cursor keys along the bar scroll by a line, Page Up and Page Down by a page; SB_ENDSCROLL follows
// when the key comes up.
bool Key(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!(flags & KC_VIRTUALKEY) || (flags & (KC_ALT | KC_CTRL))) return false;
  const bool vertical = (WinQueryWindowULong(hwnd, QWL_STYLE) & SBS_VERT) != 0;
  USHORT command = 0;
  switch (SHORT2FROMMP(mp2)) {
    case VK_UP: command = vertical ? SB_LINEUP : 0; break;
    case VK_DOWN: command = vertical ? SB_LINEDOWN : 0; break;
    case VK_LEFT: command = vertical ? 0 : SB_LINELEFT; break;
    case VK_RIGHT: command = vertical ? 0 : SB_LINERIGHT; break;
    case VK_PAGEUP: command = SB_PAGEUP; break;
    case VK_PAGEDOWN: command = SB_PAGEDOWN; break;
    default: break;
  }
  if (!command) return false;
  Tell(hwnd, (flags & KC_KEYUP) ? SB_ENDSCROLL : command);
  return true;
}

MRESULT Create(HWND hwnd, MPARAM mp1) {
  auto* state = CreateWindowState<ScrollBarState>(hwnd);
  if (!state) return MRFROMLONG(TRUE);
  if (const auto* data = static_cast<const SBCDATA*>(PVOIDFROMMP(mp1)); data && data->cb >= sizeof(SBCDATA)) {
    state->first = data->posFirst;
    state->last = std::max(data->posFirst, data->posLast);
    state->position = std::clamp(data->posThumb, state->first, state->last);
    state->visible = data->cVisible;
    state->total = data->cTotal;
  }
  return nullptr;
}

}  // namespace

MRESULT ScrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp1);
  ScrollBarState* state = WindowState<ScrollBarState>(hwnd);
  if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY: DestroyWindowState(hwnd, state); return nullptr;
    case WM_PAINT: PaintScrollBar(hwnd, *state); return nullptr;
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED:
    case WM_SETFOCUS:
    case WM_SIZE: Redraw(hwnd); return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(hwnd, *state, mp1); return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE: Move(hwnd, *state, mp1); return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_BUTTON1UP: Release(hwnd, *state); return MRFROMLONG(TRUE);
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) != kRepeatTimer) return WinDefWindowProc(hwnd, msg, mp1, mp2);
      if (state->pressed != ScrollPart::None && state->pressed != ScrollPart::Thumb) Repeat(hwnd, *state);
      return nullptr;
    case WM_CHAR:
      if (Key(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_QUERYDLGCODE: return MRFROMLONG(DLGC_SCROLLBAR);
    case SBM_SETSCROLLBAR:
      state->first = static_cast<SHORT>(SHORT1FROMMP(mp2));
      state->last = std::max(state->first, static_cast<SHORT>(SHORT2FROMMP(mp2)));
      state->position = std::clamp(static_cast<SHORT>(SHORT1FROMMP(mp1)), state->first, state->last);
      Redraw(hwnd);
      return MRFROMLONG(TRUE);
    case SBM_SETPOS: SetPosition(hwnd, *state, static_cast<SHORT>(SHORT1FROMMP(mp1))); return MRFROMLONG(TRUE);
    case SBM_QUERYPOS: return MRFROMSHORT(static_cast<USHORT>(state->position));
    case SBM_QUERYRANGE: return MRFROM2SHORT(static_cast<USHORT>(state->first), static_cast<USHORT>(state->last));
    case SBM_SETTHUMBSIZE:
      state->visible = static_cast<SHORT>(SHORT1FROMMP(mp1));
      state->total = static_cast<SHORT>(SHORT2FROMMP(mp1));
      Redraw(hwnd);
      return MRFROMLONG(TRUE);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
