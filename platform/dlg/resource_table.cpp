#include "dlg/resource_table.h"

#include <algorithm>

namespace pm::dlg {

namespace {

struct RegisteredTable {
  HMODULE module;
  const ResourceEntry* entries;
  size_t count;
};

// A function-local static, so that registrars running during static initialisation, in whatever
// order the linker placed them, always find the list constructed.
std::vector<RegisteredTable>& Tables() {
  static std::vector<RegisteredTable> tables;
  return tables;
}

}  // namespace

void RegisterResources(HMODULE module, const ResourceEntry* entries, size_t count) {
  if (entries == nullptr || count == 0) return;
  Tables().push_back({module, entries, count});
}

void UnregisterResources(const ResourceEntry* entries) {
  if (entries == nullptr) return;
  auto& tables = Tables();
  std::erase_if(tables, [entries](const RegisteredTable& t) { return t.entries == entries; });
}

const ResourceEntry* FindResource(HMODULE module, ULONG type, ULONG id) {
  for (const RegisteredTable& table : Tables()) {
    if (table.module != module) continue;
    const ResourceEntry* end = table.entries + table.count;
    const ResourceEntry* found =
        std::find_if(table.entries, end, [&](const ResourceEntry& e) { return e.type == type && e.id == id; });
    if (found != end) return found;
  }
  return nullptr;
}

std::vector<const ResourceEntry*> FindResourcesOfType(HMODULE module, ULONG type) {
  std::vector<const ResourceEntry*> found;
  for (const RegisteredTable& table : Tables()) {
    if (table.module != module) continue;
    for (size_t i = 0; i < table.count; ++i)
      if (table.entries[i].type == type) found.push_back(&table.entries[i]);
  }
  return found;
}

}  // namespace pm::dlg
