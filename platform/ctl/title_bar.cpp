// The WC_TITLEBAR window procedure: the frame's title in the active or inactive colours, and
// dragging it moves the frame.
#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "pm_font.h"
#include "pm_frame.h"
#include "pm_gpi.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

struct TitleBarState {
  bool active = false;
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

}  // namespace

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  TitleBarState* state = StateOf(hwnd);
  switch (msg) {
    case WM_CREATE: WinSetWindowPtr(hwnd, QWL_USER, new TitleBarState); break;
    case WM_DESTROY:
      WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      delete state;
      break;
    case WM_PAINT:
      if (!state) break;
      Paint(hwnd, *state);
      return nullptr;
    case WM_SETWINDOWPARAMS: WinInvalidateRect(hwnd, nullptr, FALSE); break;
    case TBM_SETHILITE:
      if (!state) break;
      if (state->active != (SHORT1FROMMP(mp1) != 0)) {
        state->active = SHORT1FROMMP(mp1) != 0;
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return MRFROMLONG(TRUE);
    case TBM_QUERYHILITE: return MRFROMLONG(state && state->active);
    case WM_MOUSEMOVE: return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_BUTTON1DOWN:
      // The frame follows the pointer until the button goes up.
      WinSendMsg(WinQueryWindow(hwnd, QW_PARENT), WM_TRACKFRAME, MPFROMSHORT(TF_MOVE), MPVOID);
      return MRFROMLONG(TRUE);
    case WM_BUTTON1DBLCLK: {
      // A double click maximizes the frame, or restores it when it is maximized already.
      const HWND frame = WinQueryWindow(hwnd, QW_PARENT);
      const bool maximized = WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED;
      WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(maximized ? SC_RESTORE : SC_MAXIMIZE),
                 MPFROM2SHORT(CMDSRC_OTHER, TRUE));
      return MRFROMLONG(TRUE);
    }
    default: break;
  }
  return win::TextWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::ctl
