// A control's own colour presentation parameters (gui_color.h says how colours are given).
#pragma once
#include "gui_window_def.h"

// The control's own value of `attribute`, not inherited; -1 when it has none.
LONG GuiGetControlColor(const GuiControl* control, ULONG attribute);

// Sets `attribute` of the control to `colour`, or removes it when `colour` is -1. A background colour
// (PP_BACKGROUNDCOLOR) is stored as the nearest colour the screen shows. The platform call's result.
BOOL GuiSetControlColor(const GuiControl* control, ULONG attribute, LONG colour);
