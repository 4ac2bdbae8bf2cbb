// WM_PAINT: everything but the text and the focus indicator is composed in an off-screen bitmap of
// the window's size (background, emphasis line and border, 3-D edge, text area, image) and copied
// to the window in one block transfer; the text and the focus indicator follow on the window.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"
#include "pm_gpi.h"

namespace {

void FillBox(HPS hps, const RECTL& rect, ULONG colour) {
  const POINTL from{rect.xLeft, rect.yBottom}, to{rect.xRight - 1, rect.yTop - 1};
  GpiSetColor(hps, static_cast<LONG>(colour));
  GpiMove(hps, &from);
  GpiBox(hps, DRO_FILL, &to, 0, 0);
}

void Compose(HWND hwnd, HPS hps, PicButtonData* data, ULONG style, bool disabled) {
  GpiSetBackMix(hps, BM_OVERPAINT);
  FillBox(hps, data->rcWindow, data->colours[PICBUTTON_COLOUR_BACKGROUND]);
  PicButtonSetEnabledLook(hps, disabled);
  PicButtonDrawFrame(hwnd, hps, data);
  if (data->edgeWidth != 0) {
    PicButtonSetEnabledLook(hps, disabled);
    GpiSetLineWidth(hps, LINEWIDTH_DEFAULT);
    if (!PicButtonOfferPart(hwnd, hps, &data->rcEdge, PBDI_EDGE, data)) PicButtonDrawEdge(hps, data);
  }
  if ((style & (PBS_IMAGEBESIDETEXT | PBS_FRAMEDIMAGE)) &&
      !PicButtonOfferPart(hwnd, hps, &data->rcContent, PBDI_TEXTAREA, data)) {
    const int area = (style & PBS_FRAMEDIMAGE) ? PICBUTTON_COLOUR_BACKGROUND : PICBUTTON_COLOUR_FACE;
    FillBox(hps, data->rcContent, data->colours[area]);
  }
  if (!PicButtonOfferPart(hwnd, hps, &data->rcImageNow, PBDI_IMAGE, data))
    PicButtonDrawImage(hwnd, hps, data, disabled && !(style & PBS_DISABLEDIMAGE));
}

}  // namespace

void PicButtonPaint(HWND hwnd, HPS hps, PicButtonData* data) {
  PicButtonSurface surface;
  if (!PicButtonMakeSurface(hwnd, data->rcWindow, &surface)) return;
  const ULONG style = PicButtonStyle(hwnd);
  const bool disabled = PicButtonIsDisabled(hwnd);
  const LONG savedWindow = GpiSavePS(hps);
  const LONG savedSurface = GpiSavePS(surface.ps);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  GpiCreateLogColorTable(surface.ps, 0, LCOLF_RGB, 0, 0, nullptr);

  Compose(hwnd, surface.ps, data, style, disabled);
  PicButtonCopySurface(hps, surface, data->rcWindow);

  if (PicButtonHasText(data)) {
    GpiSetLineType(hps, LINETYPE_SOLID);
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    if (!PicButtonOfferPart(hwnd, hps, &data->rcTextNow, PBDI_TEXT, data)) PicButtonDrawText(hwnd, hps, data);
  }
  PicButtonDrawFocus(hwnd, hps, data);

  GpiRestorePS(hps, savedWindow);
  GpiRestorePS(surface.ps, savedSurface);
  PicButtonDisposeSurface(&surface);
}
