// The menu resource: our layout, close to PM's menu template. Little-endian, packed:
//
//   menu:  USHORT cb        bytes of this menu: header, items and their submenus
//          USHORT version   0
//          USHORT codepage  437
//          USHORT offItems  10: offset of the first item from the start of this menu
//          USHORT cItems
//   item:  USHORT afStyle (MIS_*), USHORT afAttribute (MIA_*), USHORT id,
//          the item's text, zero-terminated (empty for a separator),
//          and, when afStyle holds MIS_SUBMENU, the submenu: a menu as above.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pm_menu.h"

namespace pm::dlg {

inline constexpr USHORT kMenuHeaderSize = 10;

struct MenuItemTemplate {
  USHORT style = 0;      // MIS_*
  USHORT attribute = 0;  // MIA_*
  USHORT id = 0;
  std::string text;
  std::vector<MenuItemTemplate> submenu;  // items of the MIS_SUBMENU submenu
};

struct MenuTemplate {
  USHORT codepage = 0;
  std::vector<MenuItemTemplate> items;
};

// Nothing when the bytes are not a well-formed menu resource.
std::optional<MenuTemplate> ParseMenuTemplate(const BYTE* bytes, size_t size);

}  // namespace pm::dlg
