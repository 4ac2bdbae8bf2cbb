// Any bytes as a dialog template, a menu and an accelerator table: the readers must refuse what is not
// well formed without reading outside the bytes.
#include <cstdint>
#include <vector>

#include "dlg/resource_accel_table.h"
#include "dlg/resource_dialog_template.h"
#include "dlg/resource_menu_template.h"

namespace {

size_t CountItems(const pm::dlg::DialogItem& item) {
  size_t count = 1;
  for (const pm::dlg::DialogItem& child : item.children) count += CountItems(child);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past the end.
  const std::vector<BYTE> bytes(data, data + size);
  if (const auto dialog = pm::dlg::ParseDialogTemplate(bytes.data(), bytes.size())) {
    if (CountItems(dialog->root) * 30 > bytes.size()) __builtin_trap();  // each item needs its 30 bytes
  }
  pm::dlg::ParseMenuTemplate(bytes.data(), bytes.size());
  pm::dlg::ParseAccelTable(bytes.data(), bytes.size());
  return 0;
}
