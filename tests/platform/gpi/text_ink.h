// Reading text ink back from a surface for the font and text tests: where pixels differ from the
// background. Properties of the ink are tested, never the exact pixels of a glyph.
#pragma once
#include <cstdint>
#include <algorithm>
#include <initializer_list>

#include "pm_types.h"
#include "screen/surface.h"

namespace pm::test {

// Bounding box (exclusive right and top) of every pixel that differs from `background`, restricted
// to `within`; an empty box {0, 0, 0, 0} when there is none.
inline RECTL InkBounds(const screen::Surface& surface, uint32_t background, RECTL within) {
  RECTL box{0, 0, 0, 0};
  bool any = false;
  for (LONG y = std::max<LONG>(within.yBottom, 0); y < std::min(within.yTop, surface.height()); ++y)
    for (LONG x = std::max<LONG>(within.xLeft, 0); x < std::min(within.xRight, surface.width()); ++x) {
      if (surface.Pixel(x, y) == background) continue;
      if (!any) box = {x, y, x + 1, y + 1};
      box = {std::min(box.xLeft, x), std::min(box.yBottom, y), std::max(box.xRight, x + 1), std::max(box.yTop, y + 1)};
      any = true;
    }
  return box;
}

inline RECTL InkBounds(const screen::Surface& surface, uint32_t background) {
  return InkBounds(surface, background, {0, 0, surface.width(), surface.height()});
}

inline bool HasInk(const RECTL& box) { return box.xRight > box.xLeft; }

inline bool Inside(LONG x, LONG y, const RECTL& r) {
  return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

// Pixels that differ from `background` outside every rectangle of `allowed`.
inline int InkOutside(const screen::Surface& surface, uint32_t background, std::initializer_list<RECTL> allowed) {
  int count = 0;
  for (LONG y = 0; y < surface.height(); ++y)
    for (LONG x = 0; x < surface.width(); ++x) {
      if (surface.Pixel(x, y) == background) continue;
      bool inside = false;
      for (const RECTL& r : allowed) inside = inside || Inside(x, y, r);
      if (!inside) ++count;
    }
  return count;
}

}  // namespace pm::test
