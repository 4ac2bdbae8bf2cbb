// Calling a window procedure: the one place every message goes through on its way to a window, so
// that the message spy sees sent, posted and input messages alike. Internal to platform/win.
#pragma once
#include "win/message_spy.h"
#include "win/platform_state.h"

namespace pm::win {

using pm::SpiedMessage;

MRESULT Deliver(Window& window, ULONG msg, MPARAM mp1, MPARAM mp2, SpiedMessage::Kind kind);

// Sends to `hwnd` if it is still a window; 0 otherwise (no error recorded).
MRESULT SendIfWindow(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::win
