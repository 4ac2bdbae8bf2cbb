// Telling controls apart by the type name of their reference. Internal to drawing/.
#pragma once
#include "gui_window_def.h"

// Whether the control is a multi-line entry ("Multi-Line Entry"), read within the type name's bytes.
bool IsMultiLineEntry(const GuiControl* control);
