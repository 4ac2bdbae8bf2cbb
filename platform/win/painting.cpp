// Update regions: invalidation and the choice of the next window to get WM_PAINT.
#include "win/painting.h"

#include <algorithm>

#include "win/region.h"
#include "win/window_access.h"
#include "win/window_geometry.h"

namespace pm::win {
namespace {

bool WaitsForPaint(const Window& window) { return window.paintQueued && !window.update.empty(); }

// The outermost window waiting for WM_PAINT on the way from `hwnd` up to `filter` (or its top-level
// window). Parents paint before their children: what a parent draws over a child is then put right
// by the child's own paint, never the other way round.
HWND OutermostWaiting(HWND hwnd, HWND filter) {
  HWND outermost = hwnd;
  for (const Window* w = Lookup(hwnd); w->handle != filter;) {
    w = Lookup(w->parent);
    if (!w || IsRootWindow(w->handle)) break;
    if (WaitsForPaint(*w)) outermost = w->handle;
  }
  return outermost;
}

}  // namespace

void InvalidateArea(Window& window, const RECTL* area, bool includeChildren) {
  if (!IsShowing(window) || IsRootWindow(window.handle)) return;
  const RECTL bounds{0, 0, window.cx, window.cy};
  RECTL rect;
  if (!Intersect(area ? *area : bounds, bounds, rect)) return;
  AddToRegion(window.update, rect);
  if (!window.paintQueued && !window.update.empty()) {
    window.paintQueued = true;
    Current()->paintPending.push_back(window.handle);
  }
  // A parent without WS_CLIPCHILDREN paints over its children, and so over everything inside them:
  // the whole subtree under the area repaints, whatever the children's own styles.
  if (!includeChildren && (window.style & WS_CLIPCHILDREN)) return;
  for (HWND h = window.topChild; h;) {
    Window* child = Lookup(h);
    if (!child) break;
    RECTL part;
    if ((child->style & WS_VISIBLE) && Intersect(rect, RectInParent(*child), part)) {
      const RECTL local = Offset(part, -child->x, -child->y);
      InvalidateArea(*child, &local, true);
    }
    h = child->below;
  }
}

void ExposeInParent(const Window& window, const RECTL& rectInParent) {
  Window* parent = Lookup(window.parent);
  if (!parent || IsRootWindow(parent->handle)) return;
  InvalidateArea(*parent, &rectInParent, true);
}

HWND NextWindowToPaint(HWND filter) {
  std::vector<HWND>& pending = Current()->paintPending;
  auto stale = [](HWND h) {
    const Window* w = Lookup(h);
    return !w || !WaitsForPaint(*w);
  };
  while (!pending.empty() && stale(pending.front())) pending.erase(pending.begin());
  for (HWND h : pending) {
    if (stale(h)) continue;
    if (!filter || h == filter || IsDescendant(h, filter)) return OutermostWaiting(h, filter);
  }
  return 0;
}

void ForgetPaint(Window& window) {
  window.update.clear();
  window.paintQueued = false;
}

}  // namespace pm::win
