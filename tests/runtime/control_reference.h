// A control reference as the control look-up fills it: the type name and the control's window.
#pragma once
#include <cstring>

#include "gui_window_def.h"

inline GuiControl ControlReference(HWND window, const char* typeName) {
  GuiControl control{};
  std::strncpy(control.typeName, typeName, sizeof control.typeName - 1);
  control.hwndFrame = window;
  control.hwndClient = window;
  return control;
}
