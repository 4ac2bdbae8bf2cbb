// GpiMove, GpiLine, GpiPolyLine, the line type and width, and the current position. The gaps of a
// dashed line take the background colour and mix, as areas' clear pattern bits do.
#include <algorithm>
#include <array>
#include <vector>

#include "gpi/line_raster.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// On and off runs in pels, starting with on; the pattern repeats.
struct Dashes {
  std::array<uint8_t, 6> runs;
  uint8_t count;
};

constexpr Dashes kDashes[] = {
    {{1, 2}, 2},              // LINETYPE_DOT
    {{4, 2}, 2},              // LINETYPE_SHORTDASH
    {{5, 2, 1, 2}, 4},        // LINETYPE_DASHDOT
    {{1, 1, 1, 3}, 4},        // LINETYPE_DOUBLEDOT
    {{8, 2}, 2},              // LINETYPE_LONGDASH
    {{5, 2, 1, 1, 1, 2}, 6},  // LINETYPE_DASHDOUBLEDOT
};

LONG PenWidth(FIXED width) { return std::max<LONG>(1, width >> 16); }

void AddToPath(PresentationSpace& ps, POINTL from, POINTL to) {
  std::vector<PathFigure>& figures = ps.path.figures;
  if (!ps.lineContinues || figures.empty() || figures.back().closed) figures.push_back({{from}, false});
  figures.back().points.push_back(to);
}

}  // namespace

bool IsValidLineType(LONG lineType) { return lineType >= LINETYPE_DEFAULT && lineType <= LINETYPE_ALTERNATE; }

bool LineTypeOn(LONG lineType, ULONG step) {
  switch (lineType) {
    case LINETYPE_INVISIBLE: return false;
    case LINETYPE_ALTERNATE: return (step & 1) == 0;
    case LINETYPE_DOT:
    case LINETYPE_SHORTDASH:
    case LINETYPE_DASHDOT:
    case LINETYPE_DOUBLEDOT:
    case LINETYPE_LONGDASH:
    case LINETYPE_DASHDOUBLEDOT: {
      const Dashes& d = kDashes[lineType - LINETYPE_DOT];
      ULONG period = 0;
      for (uint8_t i = 0; i < d.count; ++i) period += d.runs[i];
      ULONG at = step % period;
      for (uint8_t i = 0; i < d.count; ++i) {
        if (at < d.runs[i]) return (i & 1) == 0;
        at -= d.runs[i];
      }
      return false;
    }
    default: return true;  // solid
  }
}

void StrokePolyline(PresentationSpace& ps, const std::vector<POINTL>& points, bool closed, bool skipFirst) {
  const PsAttributes& attrs = ps.attrs;
  if (points.empty() || attrs.lineType == LINETYPE_INVISIBLE) return;
  const uint32_t fore = RgbOfColour(ps, attrs.colour);
  const uint32_t back = RgbOfColour(ps, attrs.backColour);
  const LONG width = PenWidth(attrs.lineWidth);
  std::vector<POINTL> on, off;  // pen squares of wide lines, drawn once each
  const auto plot = [&](LONG x, LONG y) {
    const bool drawn = LineTypeOn(attrs.lineType, ps.lineStyleStep++);
    if (width == 1) {
      if (drawn)
        PutPixel(ps, x, y, fore, attrs.mix);
      else
        PutPixel(ps, x, y, back, attrs.backMix);
      return;
    }
    const LONG low = -(width - 1) / 2;
    for (LONG dy = low; dy < low + width; ++dy)
      for (LONG dx = low; dx < low + width; ++dx) (drawn ? on : off).push_back({x + dx, y + dy});
  };
  if (points.size() == 1 && !skipFirst) plot(points[0].x, points[0].y);
  const size_t segments = points.size() - 1 + (closed && points.size() > 2 ? 1 : 0);
  for (size_t i = 0; i < segments; ++i) {
    const POINTL a = points[i], b = points[(i + 1) % points.size()];
    const bool last = closed && i + 1 == segments;
    bool first = true;
    ForEachLinePel(a, b, [&](LONG x, LONG y) {
      const bool skip = first && (i > 0 || skipFirst);
      first = false;
      if (skip || (last && x == points[0].x && y == points[0].y)) return;
      plot(x, y);
    });
  }
  if (width == 1) return;
  const auto less = [](POINTL a, POINTL b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  const auto same = [](POINTL a, POINTL b) { return a.x == b.x && a.y == b.y; };
  std::sort(on.begin(), on.end(), less);
  on.erase(std::unique(on.begin(), on.end(), same), on.end());
  std::sort(off.begin(), off.end(), less);
  off.erase(std::unique(off.begin(), off.end(), same), off.end());
  for (POINTL p : on) PutPixel(ps, p.x, p.y, fore, attrs.mix);
  for (POINTL p : off)
    if (!std::binary_search(on.begin(), on.end(), p, less)) PutPixel(ps, p.x, p.y, back, attrs.backMix);
}

void DrawLineTo(PresentationSpace& ps, POINTL to) {
  const POINTL from = ps.attrs.position;
  if (ps.path.stage == PathStage::Building)
    AddToPath(ps, from, to);
  else
    StrokePolyline(ps, {from, to}, false, ps.lineContinues);
  ps.attrs.position = to;
  ps.lineContinues = true;
}

void MoveTo(PresentationSpace& ps, POINTL to) {
  ps.attrs.position = to;
  ps.lineContinues = false;
  ps.lineStyleStep = 0;
}

}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

BOOL GpiSetLineType(HPS hps, LONG lLineType) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!gpi::IsValidLineType(lLineType)) return win::Fail(PMERR_INVALID_LINE_TYPE_ATTR, FALSE);
  ps->attrs.lineType = lLineType == LINETYPE_DEFAULT ? LINETYPE_SOLID : lLineType;
  return TRUE;
}

LONG GpiQueryLineType(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.lineType : LINETYPE_ERROR;
}

// Widths are multiples of the normal width; the fraction is dropped.
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (fxLineWidth < 0) return win::Fail(PMERR_INVALID_LINE_WIDTH_ATTR, FALSE);
  ps->attrs.lineWidth = fxLineWidth == LINEWIDTH_DEFAULT ? LINEWIDTH_NORMAL : fxLineWidth;
  return TRUE;
}

BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint) { return GpiMove(hps, pptlPoint); }

BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!pptlPoint) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  *pptlPoint = ps->attrs.position;
  return TRUE;
}

BOOL GpiMove(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!pptlPoint) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  gpi::MoveTo(*ps, *pptlPoint);
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* pptlEndPoint) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlEndPoint) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  gpi::DrawLineTo(*ps, *pptlEndPoint);
  return GPI_OK;
}

LONG GpiPolyLine(HPS hps, LONG lCount, const POINTL* aptlPoints) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (lCount < 0 || (lCount > 0 && !aptlPoints)) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  for (LONG i = 0; i < lCount; ++i) gpi::DrawLineTo(*ps, aptlPoints[i]);
  return GPI_OK;
}
