// Colours of windows from their colour presentation parameters. A parameter comes in two forms: the
// RGB value (e.g. PP_BACKGROUNDCOLOR) and the colour index (PP_BACKGROUNDCOLORINDEX). Colours are
// 0x00RRGGBB; a fallback is a system colour (SYSCLR_*, -50 to -10) or a colour index. A control's own
// colours are the runtime's (gui_control_color.h).
#pragma once
#include "pm_types.h"

// The window's colour of the parameter pair, its own or inherited from its owners; else the fallback
// as a system colour, or as an index of the window's colour table (itself when it is neither).
LONG GuiQueryPresColor(HWND window, ULONG rgbAttribute, ULONG indexAttribute, LONG fallback);

// Fills the window's rectangle through `hps` with its background colour (the dialog background
// when it has none); switches `hps` to RGB colours. WinFillRect's result.
BOOL GuiFillBackground(HWND window, HPS hps);
