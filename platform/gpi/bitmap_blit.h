// Visiting the parts of a rectangle of a presentation space that may be drawn (on the target, in a
// clip rectangle and in the clip path), row by row, for the bitmap and pointer drawing calls. Runs
// rather than single pels keep a 32 x 32 image within a few microseconds.
#pragma once
#include <algorithm>

#include "gpi/presentation_space.h"

namespace pm::gpi {

// Calls run(y, x0, x1, row) for every drawable run x0 <= x < x1 of row y of `area` (PS coordinates,
// exclusive right and top); row[x] is the target's pel at PS column x. The clip rectangles are
// disjoint, so no pel is visited twice.
template <typename Run>
void ForEachVisibleRun(PresentationSpace& ps, const RECTL& area, Run&& run) {
  screen::Surface* surface = ps.surface;
  if (!surface) return;
  const POINTL o = ps.origin;
  for (LONG y = std::max(area.yBottom, -o.y); y < std::min(area.yTop, surface->height() - o.y); ++y) {
    const LONG sy = y + o.y;
    const auto* pathRow = ps.attrs.clipPath ? ps.attrs.clipPath->Row(y) : nullptr;
    if (ps.attrs.clipPath && !pathRow) continue;
    uint32_t* row = surface->Row(sy) + o.x;
    for (const RECTL& clip : ps.clip) {
      if (sy < clip.yBottom || sy >= clip.yTop) continue;
      const LONG a = std::max({area.xLeft, clip.xLeft - o.x, -o.x});
      const LONG b = std::min({area.xRight, clip.xRight - o.x, surface->width() - o.x});
      if (a >= b) continue;
      if (!pathRow) {
        run(y, a, b, row);
        continue;
      }
      for (const auto& [p0, p1] : *pathRow)
        if (std::max(a, p0) < std::min(b, p1)) run(y, std::max(a, p0), std::min(b, p1), row);
    }
  }
}

}  // namespace pm::gpi
