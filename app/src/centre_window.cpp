// CentreWindow: the window's position from the screen's size and its own, in pixels, kept on the screen.
#include "centre_window.h"

#include "gui_control.h"
#include "gui_window_ops.h"

// A window larger than the screen in a direction starts at the screen's edge there: left, and top
// (its title bar stays reachable).
void CentreWindow(const GuiWindowDef* window) {
  const int screenWidth = GuiScreenWidth(), screenHeight = GuiScreenHeight();
  const int cx = GuiGetProperty(window, PROP_CX), cy = GuiGetProperty(window, PROP_CY);
  const int y = cy > screenHeight ? screenHeight - cy : (screenHeight - cy) / 2;
  const int x = cx > screenWidth ? 0 : (screenWidth - cx) / 2;
  GuiSetProperty(window, PROP_Y, static_cast<int16_t>(y));
  GuiSetProperty(window, PROP_X, static_cast<int16_t>(x));
}
