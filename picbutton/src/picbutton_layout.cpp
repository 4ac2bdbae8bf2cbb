// The picture button's geometry from its window size, border and edge. The image and text placement
// and the colours are computed here too once the full layout is in.
#include "picbutton_paint.h"

#include "pm_win.h"

namespace {

void Inset(RECTL* rect, LONG by) {
  rect->xLeft += by;
  rect->yBottom += by;
  rect->xRight -= by;
  rect->yTop -= by;
}

}  // namespace

void PicButtonLayout(HWND hwnd, PicButtonData* data) {
  const LONG edge = data->edgeWidth < 0 ? -data->edgeWidth : data->edgeWidth;
  WinQueryWindowRect(hwnd, &data->rcWindow);
  data->rcBorder = data->rcWindow;
  if (data->type == PBS_PUSHBUTTON || data->type == PBS_ANIMATEDBUTTON) Inset(&data->rcBorder, 1);
  data->rcEdge = data->rcBorder;
  Inset(&data->rcEdge, data->borderWidth);
  data->rcImageWell = data->rcEdge;
  Inset(&data->rcImageWell, edge);
  data->rcImage = data->rcImagePressed = data->rcImageNow = data->rcImageWell;
  data->rcContent = data->rcImage;
  data->rcText = data->rcTextPressed = data->rcTextNow = data->rcContent;
  data->rcFocus = data->rcImage;
}
