// The generic properties 1 to 14, which GuiGenericProc answers for any window.
#pragma once
#include "pm_win.h"

// The answer to WM_GUIGETPROPERTY / WM_GUISETPROPERTY (mp1: number << 16 | id). Numbers 0, 8, 9
// and above 14 give 0 and do nothing, as does a get of 13.
MRESULT GuiGetGenericProperty(HWND hwnd, MPARAM mp1, MPARAM mp2);
MRESULT GuiSetGenericProperty(HWND hwnd, MPARAM mp1, MPARAM mp2);
