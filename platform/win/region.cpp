#include "win/region.h"

#include <algorithm>

#include "win/window_geometry.h"

namespace pm::win {
namespace {

// The parts of `r` outside `cut`: at most four rectangles.
void Difference(const RECTL& r, const RECTL& cut, Region& out) {
  RECTL overlap;
  if (!Intersect(r, cut, overlap)) {
    out.push_back(r);
    return;
  }
  if (r.yTop > overlap.yTop) out.push_back({r.xLeft, overlap.yTop, r.xRight, r.yTop});
  if (overlap.yBottom > r.yBottom) out.push_back({r.xLeft, r.yBottom, r.xRight, overlap.yBottom});
  if (overlap.xLeft > r.xLeft) out.push_back({r.xLeft, overlap.yBottom, overlap.xLeft, overlap.yTop});
  if (r.xRight > overlap.xRight) out.push_back({overlap.xRight, overlap.yBottom, r.xRight, overlap.yTop});
}

}  // namespace

void SubtractFromRegion(Region& region, const RECTL& rect) {
  Region result;
  for (const RECTL& r : region) Difference(r, rect, result);
  region.swap(result);
}

void AddToRegion(Region& region, const RECTL& rect) {
  if (IsEmpty(rect)) return;
  Region pieces{rect};
  for (const RECTL& existing : region) SubtractFromRegion(pieces, existing);
  region.insert(region.end(), pieces.begin(), pieces.end());
}

void IntersectRegion(Region& region, const RECTL& rect) {
  Region result;
  for (const RECTL& r : region) {
    RECTL overlap;
    if (Intersect(r, rect, overlap)) result.push_back(overlap);
  }
  region.swap(result);
}

Region IntersectRegions(const Region& a, const Region& b) {
  Region result;
  for (const RECTL& ra : a)
    for (const RECTL& rb : b) {
      RECTL overlap;
      if (Intersect(ra, rb, overlap)) result.push_back(overlap);
    }
  return result;
}

RECTL BoundingBox(const Region& region) {
  if (region.empty()) return {0, 0, 0, 0};
  RECTL box = region.front();
  for (const RECTL& r : region) {
    box.xLeft = std::min(box.xLeft, r.xLeft);
    box.yBottom = std::min(box.yBottom, r.yBottom);
    box.xRight = std::max(box.xRight, r.xRight);
    box.yTop = std::max(box.yTop, r.yTop);
  }
  return box;
}

}  // namespace pm::win
