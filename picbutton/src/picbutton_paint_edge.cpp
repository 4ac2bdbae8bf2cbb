// The 3-D edge: four mitred quadrilaterals around rcEdge, each filled as a closed path with its
// boundary. Raised (effectiveEdge > 0) the right and bottom sides take the shadow colour and the
// left and top the highlight; sunken the other way round.
#include "picbutton_paint_parts.h"
#include "pm_gpi.h"

namespace {

void FillQuadrilateral(HPS hps, const POINTL (&corners)[4]) {
  GpiBeginPath(hps, 1);
  GpiMove(hps, &corners[3]);
  GpiPolyLine(hps, 4, corners);
  GpiEndPath(hps);
  GpiFillPath(hps, 1, FPATH_ALTERNATE);
}

}  // namespace

void PicButtonDrawEdge(HPS hps, const PicButtonData* data) {
  const LONG width = data->effectiveEdge < 0 ? -data->effectiveEdge : data->effectiveEdge;
  if (width == 0) return;
  const RECTL& r = data->rcEdge;
  const LONG x0 = r.xLeft, y0 = r.yBottom, x1 = r.xRight - 1, y1 = r.yTop - 1, k = width - 1;
  const bool raised = data->effectiveEdge > 0;
  const LONG shadow = static_cast<LONG>(data->colours[raised ? PICBUTTON_COLOUR_SHADOW : PICBUTTON_COLOUR_HIGHLIGHT]);
  const LONG highlight = static_cast<LONG>(data->colours[raised ? PICBUTTON_COLOUR_HIGHLIGHT : PICBUTTON_COLOUR_SHADOW]);

  GpiSetColor(hps, shadow);
  FillQuadrilateral(hps, {{x1, y1}, {x1, y0}, {x1 - k, y0 + k}, {x1 - k, y1 - k}});  // right
  FillQuadrilateral(hps, {{x1, y0}, {x0, y0}, {x0 + k, y0 + k}, {x1 - k, y0 + k}});  // bottom
  GpiSetColor(hps, highlight);
  FillQuadrilateral(hps, {{x0, y0}, {x0, y1}, {x0 + k, y1 - k}, {x0 + k, y0 + k}});  // left
  FillQuadrilateral(hps, {{x0, y1}, {x1, y1}, {x1 - k, y1 - k}, {x0 + k, y1 - k}});  // top
}
