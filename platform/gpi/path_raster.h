// Scan conversion of path figures into pel coverage. Internal to platform/gpi.
#pragma once
#include <vector>

#include "gpi/presentation_space.h"

namespace pm::gpi {

enum class FillRule { Alternate, Winding };

// The pels (lattice points) inside the figures, each closed by a line back to its first point, by
// `rule`; with `includeBoundary` also every pel its lines draw, without it none of those.
SpanMask RasterizeFigures(const std::vector<PathFigure>& figures, FillRule rule, bool includeBoundary);

// Pels in both masks.
SpanMask IntersectMasks(const SpanMask& a, const SpanMask& b);

}  // namespace pm::gpi
