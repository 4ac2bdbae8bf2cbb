#include "win/window_geometry.h"

#include <algorithm>

#include "win/window_access.h"

namespace pm::win {

POINTL ScreenOrigin(const Window& window) {
  POINTL origin{0, 0};
  for (const Window* w = &window; w && w->parent; w = Lookup(w->parent)) {
    origin.x += w->x;
    origin.y += w->y;
  }
  return origin;
}

RECTL RectInParent(const Window& window) { return {window.x, window.y, window.x + window.cx, window.y + window.cy}; }

bool IsEmpty(const RECTL& r) { return r.xRight <= r.xLeft || r.yTop <= r.yBottom; }

bool Intersect(const RECTL& a, const RECTL& b, RECTL& out) {
  out = {std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
         std::min(a.yTop, b.yTop)};
  return !IsEmpty(out);
}

RECTL Offset(const RECTL& r, LONG dx, LONG dy) { return {r.xLeft + dx, r.yBottom + dy, r.xRight + dx, r.yTop + dy}; }

}  // namespace pm::win
