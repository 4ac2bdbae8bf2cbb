// The image drawn outside WM_PAINT, by the press animation and the timer: into a presentation space
// of the window whose clip path is the image well, so nothing outside the well changes.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_gpi.h"

void PicButtonClipToWell(HPS hps, const PicButtonData* data) {
  const POINTL lowerLeft{data->rcImageWell.xLeft, data->rcImageWell.yBottom};
  const POINTL upperRight{data->rcImageWell.xRight, data->rcImageWell.yTop};
  GpiBeginPath(hps, 1);
  GpiMove(hps, &lowerLeft);
  GpiBox(hps, DRO_OUTLINE, &upperRight, 0, 0);
  GpiEndPath(hps);
  GpiSetClipPath(hps, 1, SCP_AND);
}

void PicButtonUnclip(HPS hps) { GpiSetClipPath(hps, 0, SCP_RESET); }

void PicButtonDrawImageUnlessOwner(HWND hwnd, HPS hps, PicButtonData* data) {
  if (!PicButtonOfferPart(hwnd, hps, &data->rcImageNow, PBDI_IMAGE, data)) PicButtonDrawImage(hwnd, hps, data, FALSE);
}
