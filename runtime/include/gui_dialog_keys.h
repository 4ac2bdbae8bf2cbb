// A dialog's keyboard for a plain client window: Alt with a mnemonic, Tab and Backtab between tab
// stops, cursor keys within a group, Enter for the default push button.
#pragma once
#include <cstdint>

#include "pm_win.h"

// For every WM_CHAR of the client's procedure: 1 when the key was handled (the procedure returns
// TRUE), 0 when it was not (the procedure passes the message on). The release of a handled key is
// handled too, so that it reaches no one else.
int32_t GuiDialogKeys(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
