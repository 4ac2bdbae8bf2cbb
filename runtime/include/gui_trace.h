// A message-trace line for diagnostics, written by window procedures that ask for it.
#pragma once
#include "pm_types.h"

// Writes "<window name>: <message>" and a line feed to standard error. The message is its name for
// the common PM messages and the runtime messages (with the property number for property requests),
// else its id as eight hexadecimal digits. Messages that come with every mouse movement (WM_HITTEST,
// WM_CONTROLPOINTER, WM_MOUSEMOVE, the pointer property request) write nothing. A line is at most 255
// characters; a longer window name is cut, the message part is kept.
void GuiTraceMessage(const char* windowName, ULONG msg, MPARAM mp1);
