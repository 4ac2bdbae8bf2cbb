// The modal loop that dialogs, message boxes and menus share. Internal to the platform.
#pragma once
#include <functional>

#include "pm_win.h"

namespace pm::win {

enum class ModalEnd { Done, Quit, WindowGone };

// Takes and dispatches messages until `done()` is true or `window` is destroyed. Every message goes
// through the HK_MSGFILTER hooks with `filterCode` first; a hook that answers TRUE swallows it. A
// WM_QUIT that no hook swallows ends the loop and is posted again, so that every enclosing loop
// ends too.
ModalEnd RunModalLoop(HWND window, ULONG filterCode, const std::function<bool()>& done);

}  // namespace pm::win
