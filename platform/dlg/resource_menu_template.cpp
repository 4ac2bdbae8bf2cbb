#include "dlg/resource_menu_template.h"

#include <cstring>

#include "dlg/resource_bytes.h"

namespace pm::dlg {

namespace {

// Reads the menu at `offset`; `end` receives the offset just behind it.
bool ReadMenu(const ByteReader& in, size_t offset, MenuTemplate& menu, size_t& end) {
  const auto cb = in.U16(offset);
  if (!cb || *cb < kMenuHeaderSize || !in.Has(offset, *cb)) return false;
  const ByteReader body(in.At(offset), *cb);  // a submenu may not reach outside its parent
  const uint16_t offItems = *body.U16(6);
  const uint16_t count = *body.U16(8);
  if (*body.U16(2) != 0 || offItems < kMenuHeaderSize) return false;
  menu.codepage = *body.U16(4);
  size_t at = offItems;
  for (uint16_t i = 0; i < count; ++i) {
    MenuItemTemplate& item = menu.items.emplace_back();
    if (!body.Has(at, 6)) return false;
    item.style = *body.U16(at);
    item.attribute = *body.U16(at + 2);
    item.id = *body.U16(at + 4);
    at += 6;
    const void* zero = body.Has(at, 1) ? std::memchr(body.At(at), 0, body.size() - at) : nullptr;
    if (zero == nullptr) return false;
    const size_t length = static_cast<const BYTE*>(zero) - body.At(at);
    item.text.assign(reinterpret_cast<const char*>(body.At(at)), length);
    at += length + 1;
    if (item.style & MIS_SUBMENU) {
      MenuTemplate submenu;
      size_t submenuEnd = 0;
      if (!ReadMenu(body, at, submenu, submenuEnd)) return false;
      item.submenu = std::move(submenu.items);
      at = submenuEnd;
    }
  }
  if (at != *cb) return false;
  end = offset + *cb;
  return true;
}

}  // namespace

std::optional<MenuTemplate> ParseMenuTemplate(const BYTE* bytes, size_t size) {
  const ByteReader in(bytes, size);
  MenuTemplate menu;
  size_t end = 0;
  if (!ReadMenu(in, 0, menu, end)) return std::nullopt;
  return menu;
}

}  // namespace pm::dlg
