// Notifications to the owner: WM_CONTROL with the code in the high and the id in the low 16 bits.
#include "picbutton_internal.h"

namespace {

MPARAM NotifyParam(HWND hwnd, USHORT code) { return MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code); }

}  // namespace

void PicButtonPostNotify(HWND hwnd, USHORT code) {
  WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, NotifyParam(hwnd, code), nullptr);
}

void PicButtonSendNotify(HWND hwnd, USHORT code) {
  WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, NotifyParam(hwnd, code), nullptr);
}
