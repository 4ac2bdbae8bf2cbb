// The state of a WC_MENU window (behind QWL_USER): its items in order and the selected one, and
// the lookup of an item by id, optionally through the submenus; building menu windows item by item,
// for the frame's own menus and for menus loaded from resources (menu.cpp). A menu's geometry
// (menu_layout.cpp) and its painting (menu_paint.cpp).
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

// An empty WC_MENU window. A pull-down (no MS_ACTIONBAR or MS_TITLEBUTTON) starts hidden on the
// desktop and shows only while menu mode has it open.
HWND CreateMenuWindow(HWND parent, HWND owner, ULONG style, USHORT id);

// Adds an item at the end of `menu`; `submenu` (or 0) becomes the item's pull-down.
void AppendMenuItem(HWND menu, USHORT style, USHORT attribute, USHORT id, const std::string& text, HWND submenu);

// Geometry (menu_layout.cpp).

inline constexpr LONG kCheckColumn = 16;  // left of a pull-down's text: the check mark

// True for a menu laid out as a row: an action bar or title buttons (not a pull-down).
bool IsMenuRow(HWND menu);

std::vector<RECTL> MenuItemRects(HWND menu, const MenuState& state);
SIZEL PullDownSize(HWND menu, const MenuState& state);
// The item under a point in window coordinates; -1 when none.
int MenuItemAt(HWND menu, const MenuState& state, POINTL point);

// The text before and after the tab of an item ("~Open\tCtrl+O").
std::string LabelOf(const std::string& text);
std::string AcceleratorTextOf(const std::string& text);

// Painting (menu_paint.cpp).

void PaintMenu(HWND menu, const MenuState& state);

}  // namespace pm::ctl
