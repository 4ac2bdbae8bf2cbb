// The Configure dialog, where the stored events are browsed, edited and saved; the main window's
// "Configure" command runs it.
#pragma once
#include "gui_window_def.h"
#include "pm_win.h"

// Resource 3009, type "Dialog", ConfigureDialogProc.
extern GuiWindowDef ConfigureWindowDef;

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
