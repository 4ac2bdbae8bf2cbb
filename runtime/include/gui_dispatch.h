// The runtime's chain of window procedures and the messages it sends.
//
// GuiGenericProc answers the runtime messages for any window and ends every runtime control class;
// GuiDefaultProc ends every application window procedure, with the platform default it would have
// called (WinDefWindowProc for a client, WinDefDlgProc for a dialog); GuiFrameProc subclasses every
// loaded frame; GuiMenuProc every loaded menu.
#pragma once
#include <cstdint>

#include "pm_win.h"

MRESULT GuiGenericProc(PFNWP defaultProc, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiDefaultProc(PFNWP defaultProc, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiMenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Puts GuiMenuProc on a menu window.
void GuiSubclassMenu(HWND menu);

// Sends a runtime message. The desktop and the object window, which the program cannot subclass,
// get WM_GUIDATAINDEX to WM_GUISETPROPERTY answered by GuiGenericProc directly.
MRESULT GuiRuntimeSend(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The offset of the window's GuiWindowWords among its window words; -1 when it has none.
LONG GuiDataIndex(HWND hwnd);
// Sends the message to every descendant of `parent`, synchronously.
BOOL GuiBroadcast(HWND parent, ULONG msg, MPARAM mp1, MPARAM mp2);

// Around every WM_CONTROL handler: enter with the notification's first parameter (1: go on, 0: do
// not run the handler; the sixth nested entry is refused with GUIERR_RECURSION), leave with 0.
int32_t GuiEventGuard(uint32_t notification);
