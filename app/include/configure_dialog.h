// The Configure dialog, where the stored events are browsed, edited and saved; the main window's
// "Configure" command runs it. Every stored event stands in a list, the selected one in a group of
// fields; the list's items own copies of the records, and the data file changes only through Save &
// Exit. Its template and control ids are in kestrov2_ids.h.
#pragma once
#include "gui_window_def.h"
#include "pm_win.h"

// Resource 3009, type "Dialog", ConfigureDialogProc.
extern GuiWindowDef ConfigureWindowDef;

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
