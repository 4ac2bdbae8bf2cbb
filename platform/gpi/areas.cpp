// Boxes, single pels and the area pattern: GpiBox, GpiSetPel, GpiQueryPel, GpiSetPattern.
#include <algorithm>
#include <cmath>

#include "gpi/line_raster.h"
#include "gpi/path_raster.h"
#include "gpi/patterns.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// The outline of a box from a to b (corners included), corners rounded by an ellipse with the given
// full axes (clamped to the box), as a closed figure starting at a.
std::vector<POINTL> BoxOutline(POINTL a, POINTL b, LONG hRound, LONG vRound) {
  const LONG x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const LONG y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const LONG rx = std::min(hRound / 2, (x1 - x0) / 2), ry = std::min(vRound / 2, (y1 - y0) / 2);
  if (rx <= 0 || ry <= 0) return {a, {b.x, a.y}, b, {a.x, b.y}};
  std::vector<POINTL> points;
  const int steps = static_cast<int>(std::max(rx, ry));
  const struct {
    LONG cx, cy;
    double start;
  } corners[] = {{x1 - rx, y1 - ry, 0.0}, {x0 + rx, y1 - ry, 0.5}, {x0 + rx, y0 + ry, 1.0}, {x1 - rx, y0 + ry, 1.5}};
  for (const auto& c : corners)
    for (int i = 0; i <= steps; ++i) {
      const double t = (c.start + 0.5 * i / steps) * 3.14159265358979323846;
      const POINTL p{c.cx + static_cast<LONG>(std::lround(rx * std::cos(t))),
                     c.cy + static_cast<LONG>(std::lround(ry * std::sin(t)))};
      if (points.empty() || points.back().x != p.x || points.back().y != p.y) points.push_back(p);
    }
  return points;
}

void FillBox(PresentationSpace& ps, POINTL a, POINTL b, LONG hRound, LONG vRound) {
  if (hRound > 0 && vRound > 0) {
    const SpanMask mask = RasterizeFigures({{BoxOutline(a, b, hRound, vRound), true}}, FillRule::Alternate, true);
    for (size_t r = 0; r < mask.rows.size(); ++r)
      for (const auto& [x0, x1] : mask.rows[r]) FillPatternSpan(ps, x0, x1, mask.yBottom + static_cast<LONG>(r));
    return;
  }
  const LONG x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  for (LONG y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) FillPatternSpan(ps, x0, x1 + 1, y);
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

// The box's corners are the current position and pptlPoint, both included; the current position
// stays. Inside a path the box is added as a closed figure.
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlPoint) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  if (lControl < DRO_FILL || lControl > DRO_OUTLINEFILL || lHRound < 0 || lVRound < 0)
    return win::Fail<LONG>(PMERR_INVALID_FLAG, GPI_ERROR);
  const POINTL a = ps->attrs.position, b = *pptlPoint;
  if (ps->path.stage == gpi::PathStage::Building) {
    ps->path.figures.push_back({gpi::BoxOutline(a, b, lHRound, lVRound), true});
    ps->lineContinues = false;
    return GPI_OK;
  }
  if (lControl & DRO_FILL) gpi::FillBox(*ps, a, b, lHRound, lVRound);
  if (lControl & DRO_OUTLINE) {
    ps->lineStyleStep = 0;
    gpi::StrokePolyline(*ps, gpi::BoxOutline(a, b, lHRound, lVRound), true, false);
  }
  ps->lineContinues = false;
  return GPI_OK;
}

LONG GpiSetPel(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlPoint) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  gpi::PutPixel(*ps, pptlPoint->x, pptlPoint->y, gpi::RgbOfColour(*ps, ps->attrs.colour), ps->attrs.mix);
  return GPI_OK;
}

// In RGB mode the pel's RGB value; otherwise the index of the table entry nearest to it.
LONG GpiQueryPel(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return CLR_ERROR;
  if (!pptlPoint || !gpi::IsDrawable(*ps, pptlPoint->x, pptlPoint->y))
    return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, CLR_ERROR);
  const uint32_t rgb = ps->surface->Pixel(pptlPoint->x + ps->origin.x, pptlPoint->y + ps->origin.y);
  if (ps->attrs.rgbMode) return static_cast<LONG>(rgb);
  const std::vector<uint32_t>& table = ps->attrs.colourTable;
  LONG best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < table.size(); ++i) {
    long distance = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const long d = static_cast<long>((table[i] >> shift) & 0xFF) - static_cast<long>((rgb >> shift) & 0xFF);
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance) best = static_cast<LONG>(i), bestDistance = distance;
  }
  return best;
}

BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!gpi::IsValidPattern(lPatternSymbol)) return win::Fail(PMERR_INVALID_PATTERN_ATTR, FALSE);
  ps->attrs.pattern = lPatternSymbol == PATSYM_DEFAULT ? PATSYM_SOLID : lPatternSymbol;
  return TRUE;
}

LONG GpiQueryPattern(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.pattern : PATSYM_ERROR;
}
