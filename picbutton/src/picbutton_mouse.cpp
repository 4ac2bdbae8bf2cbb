// Mouse input: a press captures the mouse and tracks the pointer in and out of the control; the
// release inside clicks.
#include "picbutton_internal.h"
#include "pm_rect.h"

namespace {

// Turns mouse messages into press, cancel and click requests for PicButtonRunRequest. A press
// inside rcWindow starts tracking, moves then request a press or cancel as the pointer crosses the
// border, and the release ends it.
bool PointerInside(const PicButtonData* data, MPARAM mp1) {
  const POINTL point{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  return WinPtInRect(0, &data->rcWindow, &point) != FALSE;
}

bool IsEnabled(HWND hwnd) { return !(PicButtonStyle(hwnd) & WS_DISABLED); }

}  // namespace

MRESULT PicButtonMouseMove(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  // Sent before the checks, so the owner also hears of moves over an animation or an untracked
  // button.
  PicButtonSendNotify(hwnd, PBN_MOUSEMOVE);
  if (data->type == PBS_ANIMATION || !(data->buttonState & PBST_TRACKING)) return nullptr;
  const bool inside = PointerInside(data, mp1);
  if (inside && (data->buttonState & PBST_UP)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  } else if (!inside && (data->buttonState & PBST_DOWN)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_CANCEL);
  }
  return nullptr;
}

MRESULT PicButtonButtonDown(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  if (IsEnabled(hwnd) && PointerInside(data, mp1)) {
    // With the capture, moves and the release still arrive once the pointer has left the window.
    WinSetCapture(HWND_DESKTOP, hwnd);
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  }
  WinSetActiveWindow(HWND_DESKTOP, hwnd);
  return nullptr;
}

MRESULT PicButtonButtonUp(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION || !(data->buttonState & PBST_TRACKING)) return nullptr;
  // Released before the enabled check, so a control disabled during the press does not keep the
  // mouse.
  WinSetCapture(HWND_DESKTOP, 0);
  if (!IsEnabled(hwnd)) return nullptr;
  if (!PointerInside(data, mp1)) {
    // Ends tracking without a click or a notification.
    data->buttonState = PBST_UP;
    return nullptr;
  }
  PicButtonPostNotify(hwnd, PBN_CLICKED);
  PicButtonRunRequest(hwnd, data, PBST_CLICK);
  if (!(PicButtonStyle(hwnd) & PBS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
  return nullptr;
}
