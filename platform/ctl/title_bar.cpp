// The WC_TITLEBAR window procedure: the frame's title in the active or inactive colours, and
// dragging it moves the frame.
#include "ctl/control_procedures.h"
#include "pm_font.h"
#include "pm_frame.h"
#include "pm_gpi.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

struct TitleBarState {
  bool active = false;
  bool dragging = false;
  POINTL grab{};        // pointer position on the desktop when the drag began
  POINTL frameStart{};  // the frame's position then
};

TitleBarState* StateOf(HWND hwnd) { return static_cast<TitleBarState*>(WinQueryWindowPtr(hwnd, QWL_USER)); }

void Paint(HWND hwnd, const TitleBarState& state) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  RECTL r{};
  WinQueryWindowRect(hwnd, &r);
  const LONG background = state.active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE;
  WinFillRect(hps, &r, background);
  char text[256];
  const LONG length = WinQueryWindowText(hwnd, sizeof text, text);
  if (length > 0)
    WinDrawText(hps, length, text, &r, state.active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT, background,
                DT_CENTER | DT_VCENTER);
  WinEndPaint(hps);
}

POINTL PointerOnDesktop() {
  POINTL point{};
  WinQueryPointerPos(HWND_DESKTOP, &point);
  return point;
}

void BeginDrag(HWND hwnd, TitleBarState& state) {
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT);
  SWP swp{};
  WinQueryWindowPos(frame, &swp);
  state.dragging = true;
  state.grab = PointerOnDesktop();
  state.frameStart = {swp.x, swp.y};
  WinSetCapture(HWND_DESKTOP, hwnd);
}

void Drag(HWND hwnd, const TitleBarState& state) {
  const POINTL now = PointerOnDesktop();
  WinSetWindowPos(WinQueryWindow(hwnd, QW_PARENT), 0, state.frameStart.x + now.x - state.grab.x,
                  state.frameStart.y + now.y - state.grab.y, 0, 0, SWP_MOVE);
}

}  // namespace

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  TitleBarState* state = StateOf(hwnd);
  switch (msg) {
    case WM_CREATE:
      WinSetWindowPtr(hwnd, QWL_USER, new TitleBarState);
      break;
    case WM_DESTROY:
      WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      delete state;
      break;
    case WM_PAINT:
      if (!state) break;
      Paint(hwnd, *state);
      return nullptr;
    case WM_SETWINDOWPARAMS:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      break;
    case TBM_SETHILITE:
      if (!state) break;
      if (state->active != (SHORT1FROMMP(mp1) != 0)) {
        state->active = SHORT1FROMMP(mp1) != 0;
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return MRFROMLONG(TRUE);
    case TBM_QUERYHILITE:
      return MRFROMLONG(state && state->active);
    case WM_BUTTON1DOWN:
      if (state) BeginDrag(hwnd, *state);
      return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE:
      if (state && state->dragging) {
        Drag(hwnd, *state);
        return MRFROMLONG(TRUE);
      }
      break;
    case WM_BUTTON1UP:
      if (state && state->dragging) {
        state->dragging = false;
        WinSetCapture(HWND_DESKTOP, 0);
      }
      return MRFROMLONG(TRUE);
    case WM_BUTTON1DBLCLK: {
      // A double click maximizes the frame, or restores it when it is maximized already.
      const HWND frame = WinQueryWindow(hwnd, QW_PARENT);
      const bool maximized = WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED;
      WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(maximized ? SC_RESTORE : SC_MAXIMIZE),
                 MPFROM2SHORT(CMDSRC_OTHER, TRUE));
      return MRFROMLONG(TRUE);
    }
    default:
      break;
  }
  return win::PlaceholderControlProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::ctl
