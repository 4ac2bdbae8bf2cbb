// WinDefWindowProc: what a window does with a message its procedure leaves alone.
#include "pm_pointer.h"
#include "win/message_delivery.h"
#include "win/window_access.h"

using namespace pm::win;

namespace {

// WM_WINDOWPOSCHANGED carries the new and the old SWP; the window learns the details from WM_SIZE,
// WM_MOVE (only with CS_MOVENOTIFY) and WM_SHOW, in that order.
void NotifyPositionChange(HWND hwnd, const SWP* change) {
  if (!change) return;
  const SWP& now = change[0];
  const SWP& before = change[1];
  if (now.fl & SWP_SIZE)
    SendIfWindow(hwnd, WM_SIZE, MPFROM2SHORT(static_cast<USHORT>(before.cx), static_cast<USHORT>(before.cy)),
                 MPFROM2SHORT(static_cast<USHORT>(now.cx), static_cast<USHORT>(now.cy)));
  const Window* w = Lookup(hwnd);
  if ((now.fl & SWP_MOVE) && w && (w->windowClass->style & CS_MOVENOTIFY)) SendIfWindow(hwnd, WM_MOVE, MPVOID, MPVOID);
  if (now.fl & SWP_SHOW) SendIfWindow(hwnd, WM_SHOW, MPFROMSHORT(TRUE), MPVOID);
  if (now.fl & SWP_HIDE) SendIfWindow(hwnd, WM_SHOW, MPFROMSHORT(FALSE), MPVOID);
}

}  // namespace

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* window = Lookup(hwnd);
  if (!window) return nullptr;
  switch (msg) {
    case WM_WINDOWPOSCHANGED: NotifyPositionChange(hwnd, static_cast<const SWP*>(PVOIDFROMMP(mp1))); return nullptr;
    case WM_HITTEST: return MRFROMLONG(static_cast<ULONG>((window->style & WS_DISABLED) ? HT_ERROR : HT_NORMAL));
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == SC_CLOSE) WinPostMsg(hwnd, WM_CLOSE, MPVOID, MPVOID);
      return nullptr;
    case WM_CLOSE: WinPostMsg(0, WM_QUIT, MPVOID, MPVOID); return nullptr;
    case WM_PAINT: {
      // Nobody draws: the area is valid again all the same, or WM_PAINT would come back for ever.
      const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
      if (hps) WinEndPaint(hps);
      return nullptr;
    }
    case WM_CHAR:
      // Keys the window does not use go on to its owner (the dialog or client that hosts a control),
      // unless the owner is disabled: a window under a running dialog takes no keys, not even these.
      if (window->owner && !IsRootWindow(window->owner) && TakesInput(window->owner))
        return SendIfWindow(window->owner, msg, mp1, mp2);
      return MRFROMLONG(FALSE);
    case WM_FOCUSCHANGE:
      // Goes up the chain (owner, else parent) and ends at the top-level window, so that a dialog
      // hears of every focus change among its items.
      if (IsRootWindow(window->parent)) return nullptr;
      return SendIfWindow(window->owner && !IsRootWindow(window->owner) ? window->owner : window->parent, msg, mp1,
                          mp2);
    case WM_CONTROLPOINTER: return mp2;
    case WM_MOUSEMOVE:
      // A pointer set over another window does not stay: every window shows the arrow by default.
      WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
      return MRFROMLONG(TRUE);
    case WM_MENUSELECT: return MRFROMLONG(TRUE);  // post the chosen item's command
    default: return nullptr;
  }
}
