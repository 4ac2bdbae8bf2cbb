// Position, size, z-order, visibility and enabling.
#include "win/errors.h"
#include "win/extensions.h"
#include "win/input_state.h"
#include "win/message_delivery.h"
#include "win/painting.h"
#include "win/top_levels.h"
#include "win/window_access.h"
#include "win/window_geometry.h"
#include "win/window_links.h"

using namespace pm::win;

namespace {

SWP CurrentSwp(const Window& w) {
  SWP swp{};
  swp.cx = w.cx;
  swp.cy = w.cy;
  swp.x = w.x;
  swp.y = w.y;
  swp.hwnd = w.handle;
  swp.hwndInsertBehind = w.above ? w.above : HWND_TOP;
  if (w.style & WS_VISIBLE) swp.fl |= SWP_SHOW;
  if (w.style & WS_MINIMIZED) swp.fl |= SWP_MINIMIZE;
  if (w.style & WS_MAXIMIZED) swp.fl |= SWP_MAXIMIZE;
  return swp;
}

// Minimize, maximize and restore become a move and size to the state's rectangle.
void ApplyMinMax(Window& w, SWP& swp) {
  const bool minMaxed = (w.style & (WS_MINIMIZED | WS_MAXIMIZED)) != 0;
  if (swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)) {
    if (!minMaxed) w.restore = SWP{0, w.cy, w.cx, w.y, w.x, 0, w.handle, 0, 0};
    if (swp.fl & SWP_MAXIMIZE) {
      const Window* parent = Lookup(w.parent);
      swp.x = swp.y = 0;
      swp.cx = parent ? parent->cx : w.cx;
      swp.cy = parent ? parent->cy : w.cy;
    } else if (DesktopIconifies(w)) {
      // The desktop shows the icon: the window keeps its rectangle for when it comes back.
      swp.x = w.x;
      swp.y = w.y;
      swp.cx = w.cx;
      swp.cy = w.cy;
    } else {
      swp.x = w.restore.x;
      swp.y = w.restore.y;
      swp.cx = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
      swp.cy = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
    }
    w.style = (w.style & ~(WS_MINIMIZED | WS_MAXIMIZED)) | ((swp.fl & SWP_MAXIMIZE) ? WS_MAXIMIZED : WS_MINIMIZED);
    swp.fl |= SWP_MOVE | SWP_SIZE;
  } else if ((swp.fl & SWP_RESTORE) && minMaxed) {
    swp.x = w.restore.x;
    swp.y = w.restore.y;
    swp.cx = w.restore.cx;
    swp.cy = w.restore.cy;
    w.style &= ~(WS_MINIMIZED | WS_MAXIMIZED);
    swp.fl |= SWP_MOVE | SWP_SIZE;
  }
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  Window* w = Require(hwnd);
  if (!w) return FALSE;
  if (IsRootWindow(w->handle)) return Fail(PMERR_INVALID_HWND, FALSE);
  hwnd = w->handle;
  SWP swp{fl, cy, cx, y, x, hwndInsertBehind, hwnd, 0, 0};
  const ULONG oldStyle = w->style;
  ApplyMinMax(*w, swp);
  if ((swp.fl & (SWP_MOVE | SWP_SIZE)) && !(swp.fl & SWP_NOADJUST)) {
    Deliver(*w, WM_ADJUSTWINDOWPOS, MPFROMP(&swp), MPVOID, SpiedMessage::Kind::Sent);
    if (!(w = Lookup(hwnd))) return FALSE;
  }
  const bool visible = (w->style & WS_VISIBLE) != 0;
  if (!((swp.fl & SWP_MOVE) && (swp.x != w->x || swp.y != w->y))) swp.fl &= ~SWP_MOVE;
  if (!((swp.fl & SWP_SIZE) && (swp.cx != w->cx || swp.cy != w->cy))) swp.fl &= ~SWP_SIZE;
  if (visible || (swp.fl & SWP_HIDE)) swp.fl &= ~SWP_SHOW;
  if (!visible) swp.fl &= ~SWP_HIDE;
  const bool stateChanged = oldStyle != w->style;
  if (!(swp.fl & (SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_HIDE | SWP_ZORDER)) && !stateChanged) {
    if (swp.fl & SWP_ACTIVATE) WinSetActiveWindow(HWND_DESKTOP, hwnd);
    return TRUE;
  }

  SWP change[2] = {swp, CurrentSwp(*w)};
  const bool wasShowing = IsShowing(*w);
  const bool redraw = !(swp.fl & SWP_NOREDRAW);
  if (wasShowing && redraw && (swp.fl & (SWP_MOVE | SWP_SIZE | SWP_HIDE))) ExposeInParent(*w, RectInParent(*w));
  if (swp.fl & SWP_MOVE) {
    w->x = swp.x;
    w->y = swp.y;
  }
  if (swp.fl & SWP_SIZE) {
    w->cx = swp.cx;
    w->cy = swp.cy;
  }
  if (swp.fl & SWP_SHOW) w->style |= WS_VISIBLE;
  if (swp.fl & SWP_HIDE) w->style &= ~WS_VISIBLE;
  if ((swp.fl & SWP_ZORDER) && swp.hwndInsertBehind != hwnd) {
    Window* parent = Lookup(w->parent);
    const Window* behind = Lookup(swp.hwndInsertBehind);
    if (parent && (swp.hwndInsertBehind == HWND_TOP || swp.hwndInsertBehind == HWND_BOTTOM ||
                   (behind && behind->parent == parent->handle))) {
      UnlinkSibling(*w);
      LinkSibling(*parent, *w, swp.hwndInsertBehind);
    }
  }
  if (IsRootWindow(w->parent)) TopLevelsChanged();
  if (redraw && IsShowing(*w)) InvalidateArea(*w, nullptr, true);

  const bool hiddenTopLevel = (swp.fl & SWP_HIDE) && IsRootWindow(w->parent);
  Deliver(*w, WM_WINDOWPOSCHANGED, MPFROMP(change), MPVOID, SpiedMessage::Kind::Sent);
  if (hiddenTopLevel) PassActivationOn(hwnd);
  if ((fl & SWP_ACTIVATE) && Lookup(hwnd)) WinSetActiveWindow(HWND_DESKTOP, hwnd);
  return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
  Window* w = Require(hwnd);
  if (!w) return FALSE;
  if (!pswp) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  *pswp = CurrentSwp(*w);
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl) {
  Window* w = Require(hwnd);
  if (!w) return FALSE;
  if (!prcl) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  *prcl = {0, 0, w->cx, w->cy};
  return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt) {
  Window* from = Require(hwndFrom);
  Window* to = from ? Require(hwndTo) : nullptr;
  if (!to) return FALSE;
  if (!prgptl || cwpt < 0) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const POINTL a = ScreenOrigin(*from);
  const POINTL b = ScreenOrigin(*to);
  for (LONG i = 0; i < cwpt; ++i) {
    prgptl[i].x += a.x - b.x;
    prgptl[i].y += a.y - b.y;
  }
  return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) { return WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE); }

BOOL WinIsWindowVisible(HWND hwnd) {
  Window* w = Require(hwnd);
  return w && IsShowing(*w) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  Window* w = Require(hwnd);
  if (!w) return FALSE;
  const bool enabled = !(w->style & WS_DISABLED);
  if (enabled == (fEnable != FALSE)) return TRUE;
  if (fEnable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  Deliver(*w, WM_ENABLE, MPFROMSHORT(fEnable ? TRUE : FALSE), MPVOID, SpiedMessage::Kind::Sent);
  // A disabled control keeps no focus: it cannot take the keys that would reach it.
  if (!fEnable && Current()->focus == w->handle && !IsRootWindow(w->parent)) FocusWindowDisabled(w->handle);
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  Window* w = Require(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Drawing off: the window counts as hidden for painting but nothing is redrawn. Drawing on: it is
// visible again and redrawn whole.
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable) {
  Window* w = Require(hwnd);
  if (!w) return FALSE;
  if (fEnable) {
    w->style |= WS_VISIBLE;
    if (IsShowing(*w)) InvalidateArea(*w, nullptr, true);
  } else {
    w->style &= ~WS_VISIBLE;
  }
  if (IsRootWindow(w->parent)) TopLevelsChanged();
  return TRUE;
}
