// A control's font by name (gui_font.h says what a font name is). Ordinary controls keep their font as
// the PP_FONTNAMESIZE presentation parameter; a multi-line entry (a reference of type
// "Multi-Line Entry") takes it by MLM_SETFONT. No font operation reports an error.
#pragma once
#include "gui_string.h"
#include "gui_window_def.h"

// The control's own font name; missing when it has none.
GuiString* GuiGetControlFont(GuiString* result, const GuiControl* control);
// Sets the control's font, or removes it for a missing or empty name; the platform call's result.
BOOL GuiSetControlFont(const GuiControl* control, const GuiString* fontName);
