// The main window: the events due today under "Upcoming events:", the reminder tune in start-up mode,
// the menu that opens the Configure and About dialogs, and the animated button that ends the program.
#pragma once
#include "gui_window_def.h"
#include "pm_win.h"

// Resource 3000, type "Frame", MainWindowProc; holds the frame and client once loaded.
extern GuiWindowDef MainWindowDef;

// The window procedure of the client class "Frame1".
MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Runs once, when the runtime reports the window loaded: clears and fills the due list, centres and
// shows the window and gives the list the focus. In start-up mode with nothing due it asks to quit.
void FillDueList();

// Whenever the list gets the focus: the tune the first time in start-up mode if a due event asks for
// it, then the focus moves on to the animated button.
void OnDueListFocus();
