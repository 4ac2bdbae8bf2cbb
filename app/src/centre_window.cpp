// CentreWindow: the window's position from the screen's size and its own, in pixels.
#include "centre_window.h"

#include "gui_control.h"
#include "gui_window_ops.h"

void CentreWindow(const GuiWindowDef* window) {
  GuiSetProperty(window, PROP_Y, static_cast<int16_t>((GuiScreenHeight() - GuiGetProperty(window, PROP_CY)) / 2));
  GuiSetProperty(window, PROP_X, static_cast<int16_t>((GuiScreenWidth() - GuiGetProperty(window, PROP_CX)) / 2));
}
