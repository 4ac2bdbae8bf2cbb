// Places a loaded window in the middle of the screen.
#pragma once
#include "gui_window_def.h"

void CentreWindow(const GuiWindowDef* window);
