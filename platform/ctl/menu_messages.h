// The MM_* item messages of a menu: insert, delete, query and change items, their text and their
// attributes.
#pragma once
#include <optional>

#include "ctl/menu_state.h"

namespace pm::ctl {

// The answer to an item message; nothing for any other message.
std::optional<MRESULT> HandleMenuItemMessage(HWND menu, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::ctl
