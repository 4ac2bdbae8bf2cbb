// The state of a WC_MENU window (behind QWL_USER): its items in order and the selected one, and
// the lookup of an item by id, optionally through the submenus.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pm_menu.h"
#include "pm_win.h"

namespace pm::ctl {

struct MenuEntry {
  MENUITEM item{};
  std::string text;  // "~" marks the mnemonic; a tab starts the accelerator text
};

struct MenuState {
  std::vector<MenuEntry> entries;
  int selected = -1;  // index of the highlighted item, -1 for none
};

MenuState* MenuStateOf(HWND menu);

struct FoundMenuItem {
  HWND menu;  // the menu that holds the item
  int index;
  MenuEntry* entry;
};

// The first item with `id` in `menu` and, with `includeSubmenus`, in its submenus (depth first).
std::optional<FoundMenuItem> FindMenuItem(HWND menu, USHORT id, bool includeSubmenus);

// True for items that can be highlighted: not separators, not static.
bool IsSelectable(const MenuEntry& entry);

// The index of the item whose mnemonic ("~x") is `character`, ignoring case; -1 when none.
int FindMnemonic(const MenuState& state, char character);

}  // namespace pm::ctl
