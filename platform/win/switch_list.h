// The switch list's entries, for the window manager's list of top-level windows: a window with an
// entry is titled by it on the screen. Internal to the platform.
#pragma once
#include <string>

#include "pm_shell.h"

namespace pm::win {

// The title of the entry for `hwnd`, or null when it has none. Valid until the list changes.
const std::string* SwitchTitleOf(HWND hwnd);

}  // namespace pm::win
