// Operations on whole windows through a reference, and the screen's size.
#include "gui_window_ops.h"

#include "gui_reference_check.h"
#include "pm_frame.h"
#include "pm_win.h"

namespace {

int32_t MinimizeOrMaximize(const GuiControl* control, ULONG how) {
  if (!GuiReferenceLive(control)) return 0;
  SWP swp{};
  WinQueryWindowPos(control->hwndFrame, &swp);
  return WinSetWindowPos(control->hwndFrame, 0, swp.x, swp.y, swp.cx, swp.cy, how | SWP_MOVE | SWP_SIZE);
}

}  // namespace

int32_t GuiSetFocus(const GuiControl* control) {
  if (!GuiReferenceLive(control)) return 0;
  return WinSetFocus(HWND_DESKTOP, control->hwndFrame);
}

int32_t GuiClientRect(const GuiControl* control, int32_t* x, int32_t* y, int32_t* cx, int32_t* cy) {
  if (!GuiReferenceLive(control)) return 0;
  RECTL area{};
  WinQueryWindowRect(control->hwndFrame, &area);
  const BOOL answer = WinCalcFrameRect(control->hwndFrame, &area, TRUE);
  *x = area.xLeft;
  *y = area.yBottom;
  *cx = area.xRight - area.xLeft;
  *cy = area.yTop - area.yBottom;
  return answer;
}

int32_t GuiRestoreWindow(const GuiControl* control) {
  if (!GuiReferenceLive(control)) return 0;
  return WinSetWindowPos(control->hwndFrame, 0, 0, 0, 0, 0, SWP_RESTORE);
}

int32_t GuiMinimizeWindow(const GuiControl* control) { return MinimizeOrMaximize(control, SWP_MINIMIZE); }

int32_t GuiMaximizeWindow(const GuiControl* control) { return MinimizeOrMaximize(control, SWP_MAXIMIZE); }

int32_t GuiActivateWindow(const GuiControl* control) {
  if (!GuiReferenceLive(control)) return 0;
  if (!WinIsWindowVisible(control->hwndFrame)) WinShowWindow(control->hwndFrame, TRUE);
  return WinSetActiveWindow(HWND_DESKTOP, control->hwndFrame);
}

int32_t GuiCaptureMouse(const GuiControl* control) {
  if (!control) return 0;
  if (!GuiReferenceLive(control)) return 0;
  return WinSetCapture(HWND_DESKTOP, control->hwndClient);
}

int32_t GuiScreenWidth() { return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN); }

int32_t GuiScreenHeight() { return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN); }
