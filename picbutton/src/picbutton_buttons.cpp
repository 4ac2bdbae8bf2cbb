// The button messages: click, highlight, check state and default emphasis.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_gpi.h"

MRESULT PicButtonClick(HWND hwnd, PicButtonData* data) {
  if (data->type == PBS_ANIMATION) return nullptr;
  data->buttonState = PBST_TRACKING | PBST_PRESS;
  PicButtonTransition(hwnd, data, false);
  data->buttonState = PBST_CLICK;
  PicButtonTransition(hwnd, data, false);
  PicButtonPostNotify(hwnd, PBN_CLICKED);
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return nullptr;
}

MRESULT PicButtonQueryHilite(const PicButtonData* data) {
  if (!PicButtonIsPushButton(data)) return nullptr;
  return MRFROMLONG((data->buttonState & (PBST_DOWN | PBST_PRESS)) ? 1 : 0);
}

MRESULT PicButtonSetHilite(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const bool wasDown = (data->buttonState & PBST_DOWN) != 0;
  data->buttonState &= ~(PBST_UP | PBST_DOWN | PBST_CLICK | PBST_PRESS | PBST_CANCEL);
  data->buttonState |= SHORT1FROMMP(mp1) ? PBST_PRESS : PBST_CANCEL;
  PicButtonTransition(hwnd, data, true);
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return MRFROMLONG(wasDown ? 1 : 0);
}

MRESULT PicButtonSetCheck(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  const auto value = static_cast<SHORT>(SHORT1FROMMP(mp1));
  if (value == data->checkState) return nullptr;
  const bool twoState = data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON;
  if (twoState ? (value != 0 && value != 1)
               : (data->type != PBS_MULTISTATE || value < 0 || value >= data->stopCount)) {
    return nullptr;
  }
  data->checkState = value;
  data->currentImage = PicButtonStopImage(data);
  data->buttonState = PBST_UP;
  if (twoState) {
    // A checked button is the one of its group that the tab key reaches.
    const ULONG style = PicButtonStyle(hwnd);
    PicButtonSetStyle(hwnd, value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return MRFROMLONG(1);
}

MRESULT PicButtonSetDefault(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (!PicButtonIsPushButton(data)) return nullptr;
  const ULONG style = PicButtonStyle(hwnd);
  PicButtonSetStyle(hwnd, LONGFROMMP(mp1) ? (style | PBS_DEFAULT) : (style & ~PBS_DEFAULT));
  // The dialog manager moves the emphasis with the focus among push buttons: an animated button
  // keeps its place in the animation, a push button returns to its resting image.
  if (data->type == PBS_PUSHBUTTON) {
    data->checkState = 0;
    data->currentImage = data->firstImage;
  }
  PicButtonLayout(hwnd, data);
  const HPS hps = WinGetPS(hwnd);
  PicButtonDrawFrame(hwnd, hps, data);
  WinReleasePS(hps);
  return MRFROMLONG(1);
}
