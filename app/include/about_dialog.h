// The About dialog: the program's name, version, maker and author beside a picture; a click on the
// picture closes it, Esc does not.
#pragma once
#include "gui_window_def.h"
#include "pm_win.h"

// Resource 3005, type "Dialog", AboutDialogProc.
extern GuiWindowDef AboutWindowDef;

MRESULT AboutDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
