// Places a loaded window in the middle of the screen; one larger than the screen starts at its
// top-left corner.
#pragma once
#include "gui_window_def.h"

void CentreWindow(const GuiWindowDef* window);
