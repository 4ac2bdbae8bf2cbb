// Owner drawing: with PBS_OWNERDRAW each part is first offered to the owner with WM_DRAWITEM; the
// control leaves out what the owner says it drew.
#include "picbutton_paint.h"
#include "pm_controls.h"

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
  const MRESULT drawn = WinSendMsg(owner, WM_DRAWITEM, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROMP(&item));
  return LONGFROMMR(drawn) ? TRUE : FALSE;
}
