// Building menu windows item by item, for the frame's own menus and for menus loaded from resources.
#pragma once
#include <string>

#include "pm_menu.h"
#include "pm_win.h"

namespace pm::ctl {

// An empty WC_MENU window. A pull-down (no MS_ACTIONBAR or MS_TITLEBUTTON) starts hidden on the
// desktop and shows only while menu mode has it open.
HWND CreateMenuWindow(HWND parent, HWND owner, ULONG style, USHORT id);

// Adds an item at the end of `menu`; `submenu` (or 0) becomes the item's pull-down.
void AppendMenuItem(HWND menu, USHORT style, USHORT attribute, USHORT id, const std::string& text, HWND submenu);

}  // namespace pm::ctl
