// The properties of menu items, reached through a "Menu Bar", "Sub Menu" or "Menu Item" reference
// whose id is the item's. The generic numbers keep their meaning for items: PROP_ID, PROP_TEXT
// (through the text forms only) and PROP_ENABLED; every other number reads 0 and sets nothing.
#pragma once
#include "gui_messages.h"

inline constexpr ULONG PROP_CHECKED = 20;  // 1 while the item shows its check mark
