// The default emphasis line (push buttons) and the border, drawn as rings of one-pel lines: the
// border first as a solid underlay in the face colour, so that the gaps of a broken line type
// show the face rather than the window behind it.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"
#include "pm_gpi.h"

namespace {

void Line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  const POINTL from{x0, y0}, to{x1, y1};
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

// `count` rings inwards from the sides of `rect`, each line drawn from its first point on (the
// line type's dashes start there); the outer ring leaves its corner pels out when asked.
void DrawRings(HPS hps, const RECTL& rect, LONG count, bool outerCorners) {
  const LONG x0 = rect.xLeft, y0 = rect.yBottom, x1 = rect.xRight - 1, y1 = rect.yTop - 1;
  for (LONG i = 0; i < count; ++i) {
    if (i == 0 && !outerCorners) {
      Line(hps, x0 + 1, y1, x1 - 1, y1);
      Line(hps, x1, y1 - 1, x1, y0 + 1);
      Line(hps, x1 - 1, y0, x0 + 1, y0);
      Line(hps, x0, y0 + 1, x0, y1 - 1);
      continue;
    }
    Line(hps, x0, y1 - i, x1, y1 - i);
    Line(hps, x1 - i, y1, x1 - i, y0);
    Line(hps, x1, y0 + i, x0, y0 + i);
    Line(hps, x0 + i, y0, x0 + i, y1);
  }
}

}  // namespace

void PicButtonDrawFrame(HWND hwnd, HPS hps, PicButtonData* data) {
  const LONG saved = GpiSavePS(hps);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const ULONG style = PicButtonStyle(hwnd);
  const bool disabled = PicButtonIsDisabled(hwnd);
  const bool isDefault = PicButtonIsPushButton(data) && (style & PBS_DEFAULT);

  if (PicButtonIsPushButton(data)) {
    PicButtonSetEnabledLook(hps, disabled);
    GpiSetColor(hps, static_cast<LONG>(data->colours[isDefault ? PICBUTTON_COLOUR_DEFAULT : PICBUTTON_COLOUR_BACKGROUND]));
    if (!PicButtonOfferPart(hwnd, hps, &data->rcWindow, PBDI_EMPHASIS, data)) DrawRings(hps, data->rcWindow, 1, !isDefault);
  }
  if (data->borderWidth != 0) {
    const LONG face = static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]);
    GpiSetColor(hps, face);
    GpiSetBackColor(hps, face);
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    DrawRings(hps, data->rcBorder, data->borderWidth, true);
    if (!disabled) GpiSetLineType(hps, PicButtonBorderLineType(data));
    GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_BORDER]));
    if (!PicButtonOfferPart(hwnd, hps, &data->rcBorder, PBDI_BORDER, data))
      DrawRings(hps, data->rcBorder, data->borderWidth, isDefault);
  }
  GpiRestorePS(hps, saved);
}
