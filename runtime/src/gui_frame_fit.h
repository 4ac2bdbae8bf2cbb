// Making a loaded frame tall enough for the controls of its template.
#pragma once
#include "pm_win.h"

// When a child of `controlsParent` (the client of a "Frame", the frame itself of a "Dialog"; frame
// controls do not count) reaches above the client area of `frame`, the frame is made taller by the
// overflow with its lower left corner kept, so the controls keep their places from the bottom and
// the title bar and menu move up above them. Hidden controls count: they may be shown later. A frame
// whose controls fit is not touched.
void GuiGrowFrameToFitControls(HWND frame, HWND controlsParent);
