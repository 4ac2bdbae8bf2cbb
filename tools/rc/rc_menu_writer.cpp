// Menus in our PM-like layout and accelerator tables in PM's ACCELTABLE layout.
#include "dlg/resource_menu_template.h"
#include "rc_writers.h"
#include "byte_writer.h"

namespace kestrova::rc {

namespace {

constexpr uint16_t kCodepage = 437;

void WriteMenuItems(ByteWriter& out, const std::vector<MenuItemDef>& items, const SourceLocation& where) {
  const size_t start = out.size();
  out.U16(0);  // cb, patched below
  out.U16(0);  // version
  out.U16(kCodepage);
  out.U16(pm::dlg::kMenuHeaderSize);
  out.U16(items.size());
  for (const MenuItemDef& item : items) {
    out.U16(item.style);
    out.U16(item.attribute);
    out.U16(item.id);
    out.ZeroTerminated(item.text);
    if (item.style & MIS_SUBMENU) WriteMenuItems(out, item.submenu, where);
  }
  const size_t size = out.size() - start;
  if (size > 0xFFFF || items.size() > 0xFFFF) throw CompileError(where, "menu larger than 64 KB");
  out.Patch16(start, static_cast<uint32_t>(size));
}

}  // namespace

std::vector<uint8_t> WriteMenu(const MenuResource& menu) {
  ByteWriter out;
  WriteMenuItems(out, menu.items, menu.where);
  return out.Take();
}

std::vector<uint8_t> WriteAccelTable(const AccelResource& table) {
  ByteWriter out;
  out.U16(table.entries.size());
  out.U16(kCodepage);
  for (const AccelDef& entry : table.entries) {
    out.U16(entry.flags);
    out.U16(entry.key);
    out.U16(entry.command);
  }
  return out.Take();
}

}  // namespace kestrova::rc
