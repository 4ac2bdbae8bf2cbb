// The focus indicator: a dotted outline on the focus corners. Its left and bottom sides are always
// drawn; the top and right sides only where the layout did not pull them onto the content's
// boundary, so an indicator around an image shows as its left and bottom sides.
#include "picbutton_paint.h"
#include "pm_gpi.h"

namespace {

void Side(HPS hps, const POINTL& from, const POINTL& to) {
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

}  // namespace

void PicButtonDrawFocus(HWND hwnd, HPS hps, PicButtonData* data) {
  if (!data->hasFocus || (data->buttonState & PBST_TRACKING)) return;
  GpiSetBackColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]));
  GpiSetLineType(hps, LINETYPE_ALTERNATE);
  GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FOCUS]));
  if (PicButtonOfferPart(hwnd, hps, &data->rcFocus, PBDI_FOCUS, data)) return;
  const POINTL& p1 = data->focusTopLeft;
  const POINTL& p2 = data->focusTopRight;
  const POINTL& p3 = data->focusBottomRight;
  const POINTL& p4 = data->focusBottomLeft;
  Side(hps, p4, p1);
  if (p1.y < data->rcContent.yTop - 1) Side(hps, p1, p2);
  if (p2.x < data->rcContent.xRight - 1) Side(hps, p2, p3);
  Side(hps, p3, p4);
}
