// Regions as lists of disjoint rectangles: enough for update areas and visible regions.
#pragma once
#include <vector>

#include "pm_types.h"

namespace pm::win {

using Region = std::vector<RECTL>;

void AddToRegion(Region& region, const RECTL& rect);
void SubtractFromRegion(Region& region, const RECTL& rect);
void IntersectRegion(Region& region, const RECTL& rect);
Region IntersectRegions(const Region& a, const Region& b);
RECTL BoundingBox(const Region& region);  // empty rectangle for an empty region

}  // namespace pm::win
