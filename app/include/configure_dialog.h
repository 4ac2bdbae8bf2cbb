// The Configure dialog, where the stored events are browsed, edited and saved; the main window's
// "Configure" command runs it. Every stored event stands in a list, the selected one in a group of
// fields; the list's items own copies of the records, and the data file changes only through Save &
// Exit. Its template and control ids are in kestrov2_ids.h.
#pragma once
#include <cstdint>

#include "gui_window_def.h"
#include "pm_win.h"

// Resource 3009, type "Dialog", ConfigureDialogProc.
extern GuiWindowDef ConfigureWindowDef;

// List items are addressed by signed 16-bit indexes, so the list holds at most this many events; those
// read beyond it are kept aside unchanged and saved after the listed ones.
inline constexpr int16_t CONFIGURE_LIST_CAPACITY = INT16_MAX;

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
