// Lines as the display draws them: Bresenham steps with both end points included, dash patterns
// carried on from one line to the next, and lines added to a path while one is being built.
// Internal to platform/gpi.
#pragma once
#include <cstdlib>
#include <vector>

#include "gpi/presentation_space.h"

namespace pm::gpi {

// Calls plot(x, y) for every pel from `a` to `b`, both included, in drawing order.
template <typename Plot>
void ForEachLinePel(POINTL a, POINTL b, Plot&& plot) {
  const LONG dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const LONG sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  LONG err = dx - dy;
  for (POINTL p = a;;) {
    plot(p.x, p.y);
    if (p.x == b.x && p.y == b.y) return;
    const LONG e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      p.x += sx;
    }
    if (e2 < dx) {
      err += dx;
      p.y += sy;
    }
  }
}

bool IsValidLineType(LONG lineType);
// Whether pel number `step` of a dashed line of `lineType` is drawn (on) or a gap (off).
bool LineTypeOn(LONG lineType, ULONG step);

// Draws the lines through `points` with the PS's line attributes, carrying on its dash pattern.
// `skipFirst` leaves out the first pel (the previous line drew it); a closed figure also draws the
// line back to the first point, without drawing that point twice.
void StrokePolyline(PresentationSpace& ps, const std::vector<POINTL>& points, bool closed, bool skipFirst);

// A line from the current position to `to` with the PS's line attributes, which becomes the current
// position. While a path is being built the line joins the path instead. A line that continues the
// previous one leaves out its first pel, which the previous line drew.
void DrawLineTo(PresentationSpace& ps, POINTL to);
// Sets the current position and starts a new figure: the next line's dashes start afresh.
void MoveTo(PresentationSpace& ps, POINTL to);

}  // namespace pm::gpi
