// The picture button's drawing. For now WM_PAINT fills the window with the dialog background and the
// parts drawn outside WM_PAINT draw nothing of their own; the full paint sequence lives here.
#include "picbutton_paint.h"

#include "pm_controls.h"
#include "pm_gpi.h"
#include "pm_win.h"

void PicButtonChooseLook(PicButtonData* data) {
  const bool checked = (data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON) && data->checkState != 0;
  const bool pressed = checked || (data->buttonState & PBST_DOWN);
  data->effectiveEdge = static_cast<SHORT>(pressed ? -data->edgeWidth : data->edgeWidth);
  data->rcImageNow = pressed ? data->rcImagePressed : data->rcImage;
  data->rcTextNow = pressed ? data->rcTextPressed : data->rcText;
}

void PicButtonPaint(HWND, HPS hps, PicButtonData* data) {
  WinFillRect(hps, &data->rcWindow, SYSCLR_DIALOGBACKGROUND);
}

void PicButtonDrawFrame(HWND, HPS, PicButtonData*) {}
void PicButtonDrawImage(HWND, HPS, PicButtonData*, BOOL) {}
void PicButtonDrawText(HWND, HPS, PicButtonData*) {}
void PicButtonDrawFocus(HWND, HPS, PicButtonData*) {}

BOOL PicButtonOfferPart(HWND hwnd, HPS hps, const RECTL* rect, ULONG part, PicButtonData* data) {
  if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & PBS_OWNERDRAW)) return FALSE;
  OWNERITEM item{};
  item.hwnd = hwnd;
  item.hps = hps;
  item.fsState = static_cast<ULONG>(data->currentImage);
  item.fsAttribute = (data->buttonState & (PBST_UP | PBST_PRESS)) ? 1 : 0;
  item.rclItem = *rect;
  item.idItem = static_cast<LONG>(part);
  const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  return LONGFROMMR(WinSendMsg(owner, WM_DRAWITEM, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROMP(&item)))
             ? TRUE
             : FALSE;
}
