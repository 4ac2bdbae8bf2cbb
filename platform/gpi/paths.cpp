// Paths: GpiBeginPath ... GpiEndPath collect the lines drawn in between as figures; GpiFillPath,
// GpiStrokePath and GpiSetClipPath use the path and delete it.
#include "gpi/line_raster.h"
#include "gpi/path_raster.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

constexpr LONG kPathId = 1;  // the one path a PS has

// The defined path of the PS, recording the error when there is none.
bool RequireDefinedPath(PresentationSpace& ps, LONG idPath) {
  if (idPath != kPathId) return win::Fail(PMERR_INVALID_PATH_ID, false);
  if (ps.path.stage != PathStage::Defined) return win::Fail(PMERR_PATH_UNKNOWN, false);
  return true;
}

void DeletePath(PresentationSpace& ps) { ps.path = Path{}; }

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PathStage;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

BOOL GpiBeginPath(HPS hps, LONG idPath) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (idPath != gpi::kPathId) return win::Fail(PMERR_INVALID_PATH_ID, FALSE);
  if (ps->path.stage == PathStage::Building) return win::Fail(PMERR_PATH_ALREADY_IN_PROGRESS, FALSE);
  ps->path = gpi::Path{PathStage::Building, {}};
  ps->lineContinues = false;
  return TRUE;
}

BOOL GpiEndPath(HPS hps) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (ps->path.stage != PathStage::Building) return win::Fail(PMERR_PATH_NOT_IN_PROGRESS, FALSE);
  ps->path.stage = PathStage::Defined;
  ps->lineContinues = false;
  return TRUE;
}

// Closes the open figure with a line back to its start, which becomes the current position.
BOOL GpiCloseFigure(HPS hps) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (ps->path.stage != PathStage::Building) return win::Fail(PMERR_PATH_NOT_IN_PROGRESS, FALSE);
  auto& figures = ps->path.figures;
  if (!figures.empty() && !figures.back().closed) {
    figures.back().closed = true;
    gpi::MoveTo(*ps, figures.back().points.front());
  }
  return TRUE;
}

// Fills with the area attributes (pattern, colours, mixes). Every figure counts as closed.
LONG GpiFillPath(HPS hps, LONG idPath, LONG lOptions) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (lOptions & ~(FPATH_WINDING | FPATH_EXCL)) return win::Fail<LONG>(PMERR_INVALID_FLAG, GPI_ERROR);
  if (!gpi::RequireDefinedPath(*ps, idPath)) return GPI_ERROR;
  const gpi::FillRule rule = (lOptions & FPATH_WINDING) ? gpi::FillRule::Winding : gpi::FillRule::Alternate;
  const gpi::SpanMask mask = gpi::RasterizeFigures(ps->path.figures, rule, !(lOptions & FPATH_EXCL));
  gpi::DeletePath(*ps);
  for (size_t r = 0; r < mask.rows.size(); ++r)
    for (const auto& [x0, x1] : mask.rows[r]) gpi::FillPatternSpan(*ps, x0, x1, mask.yBottom + static_cast<LONG>(r));
  return GPI_OK;
}

// Draws the figures with the line attributes; open figures stay open.
LONG GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (flOptions != 0) return win::Fail<LONG>(PMERR_INVALID_FLAG, GPI_ERROR);
  if (!gpi::RequireDefinedPath(*ps, idPath)) return GPI_ERROR;
  const std::vector<gpi::PathFigure> figures = std::move(ps->path.figures);
  gpi::DeletePath(*ps);
  for (const gpi::PathFigure& f : figures) {
    ps->lineStyleStep = 0;
    gpi::StrokePolyline(*ps, f.points, f.closed, false);
  }
  return GPI_OK;
}

// idPath 0 (SCP_RESET): no clip path. Otherwise the path becomes the clip path, or with SCP_AND the
// clip path is cut down to it.
BOOL GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (lOptions & ~(SCP_WINDING | SCP_AND | SCP_EXCL)) return win::Fail(PMERR_INVALID_FLAG, FALSE);
  if (idPath == 0) {
    ps->attrs.clipPath.reset();
    return TRUE;
  }
  if (!gpi::RequireDefinedPath(*ps, idPath)) return FALSE;
  const gpi::FillRule rule = (lOptions & SCP_WINDING) ? gpi::FillRule::Winding : gpi::FillRule::Alternate;
  gpi::SpanMask mask = gpi::RasterizeFigures(ps->path.figures, rule, !(lOptions & SCP_EXCL));
  gpi::DeletePath(*ps);
  if ((lOptions & SCP_AND) && ps->attrs.clipPath) mask = gpi::IntersectMasks(*ps->attrs.clipPath, mask);
  ps->attrs.clipPath = std::move(mask);
  return TRUE;
}
