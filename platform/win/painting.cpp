// Update regions: invalidation, the queue of windows waiting for WM_PAINT, visible regions.
#include "win/painting.h"

#include <algorithm>

#include "win/region.h"
#include "win/window_access.h"
#include "win/window_geometry.h"

namespace pm::win {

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
  // A parent without WS_CLIPCHILDREN paints over its children, so they must repaint too.
  if (!includeChildren && (window.style & WS_CLIPCHILDREN)) return;
  for (HWND h = window.topChild; h;) {
    Window* child = Lookup(h);
    if (!child) break;
    RECTL part;
    if ((child->style & WS_VISIBLE) && Intersect(rect, RectInParent(*child), part)) {
      const RECTL local = Offset(part, -child->x, -child->y);
      InvalidateArea(*child, &local, includeChildren);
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
    return !w || !w->paintQueued || w->update.empty();
  };
  while (!pending.empty() && stale(pending.front())) pending.erase(pending.begin());
  for (HWND h : pending) {
    if (stale(h)) continue;
    if (!filter || h == filter || IsDescendant(h, filter)) return h;
  }
  return 0;
}

void ForgetPaint(Window& window) {
  window.update.clear();
  window.paintQueued = false;
}

}  // namespace pm::win
