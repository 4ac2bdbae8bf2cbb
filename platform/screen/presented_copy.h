// What a screen keeps of a top-level window's pixels while it cannot show them yet (or to show them
// again when the desktop has thrown its own away).
#pragma once
#include <algorithm>

#include "screen/screen_backend.h"

namespace pm::screen {

inline LONG Width(const RECTL& r) { return r.xRight - r.xLeft; }
inline LONG Height(const RECTL& r) { return r.yTop - r.yBottom; }
// A listed window with no area has nothing to show.
inline bool Showable(const TopLevelWindow& w) { return Width(w.screenRect) > 0 && Height(w.screenRect) > 0; }

// Copies `area` of `source` to `target` (same size or not: what does not fit is left out).
inline void CopyArea(const Surface& source, const RECTL& area, Surface& target) {
  const LONG right = std::min({area.xRight, source.width(), target.width()});
  const LONG top = std::min({area.yTop, source.height(), target.height()});
  for (LONG y = std::max<LONG>(area.yBottom, 0); y < top; ++y) {
    const LONG left = std::max<LONG>(area.xLeft, 0);
    if (left < right) std::copy(source.Row(y) + left, source.Row(y) + right, target.Row(y) + left);
  }
}

// Takes the `dirty` area of `surface` into the copy of what was presented, at the surface's size.
inline void KeepPresented(Surface& presented, const Surface& surface, const RECTL& dirty) {
  if (presented.width() != surface.width() || presented.height() != surface.height()) {
    Surface resized(surface.width(), surface.height());
    CopyArea(presented, {0, 0, surface.width(), surface.height()}, resized);
    presented = std::move(resized);
  }
  CopyArea(surface, dirty, presented);
}

}  // namespace pm::screen
