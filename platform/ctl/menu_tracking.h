// Menu mode: a modal loop (the window manager's, with MSGF_MENU) in which the mouse and the keys
// move the highlight through an action bar or title button and its open pull-downs, until an item
// is chosen or the mode is left. The root menu's owner hears WM_INITMENU, WM_MENUSELECT and
// WM_MENUEND, and then gets the chosen item's WM_COMMAND, WM_SYSCOMMAND or WM_HELP posted.
#pragma once
#include "ctl/menu_state.h"

namespace pm::ctl {

bool MenuSessionRunning();

// Runs menu mode on `root` with item `index` highlighted (-1: the first item); with
// `openSubmenu` that item's pull-down opens at once. Returns when menu mode ends.
void RunMenuSession(HWND root, int index, bool openSubmenu, bool byMouse);

// Gives the command of `entry` (an item of `menu`) to `owner`, as a chosen menu item does:
// WM_MENUSELECT with the post flag, then, when the owner agrees, the command posted.
void GiveMenuCommand(HWND owner, HWND menu, const MenuEntry& entry, bool byMouse);

}  // namespace pm::ctl
