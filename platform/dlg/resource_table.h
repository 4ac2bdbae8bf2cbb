// The compiled resources of the program and its modules, looked up by (module, type, id). The
// resource compiler's generated sources register their tables during static initialisation through a
// ResourceRegistrar; nothing else is needed to make a compiled script's resources reachable.
#pragma once
#include <cstddef>
#include <vector>

#include "pm_resource.h"

namespace pm::dlg {

// A resource type of ours beside the RT_* types: a compiled message file that DosGetMessage reads
// (layout in resource_message_file.h).
inline constexpr ULONG RT_MESSAGEFILE = 0x7F01;

struct ResourceEntry {
  ULONG type;  // RT_*
  ULONG id;
  const BYTE* bytes;
  ULONG size;
};

// Adds a table of `count` entries for `module` (0: the program). The table must stay valid until it
// is unregistered or the process ends (generated tables are static). When two tables hold the same
// (module, type, id), the one registered first is found.
void RegisterResources(HMODULE module, const ResourceEntry* entries, size_t count);
// Removes a table registered before; unknown tables are ignored.
void UnregisterResources(const ResourceEntry* entries);

// The entry for (module, type, id), or null when there is none.
const ResourceEntry* FindResource(HMODULE module, ULONG type, ULONG id);
// Every entry of one type in a module, in registration order.
std::vector<const ResourceEntry*> FindResourcesOfType(HMODULE module, ULONG type);

// Registers a table for the life of the object; the generated sources hold one at namespace scope.
class ResourceRegistrar {
 public:
  ResourceRegistrar(HMODULE module, const ResourceEntry* entries, size_t count) : entries_(entries) {
    RegisterResources(module, entries, count);
  }
  ~ResourceRegistrar() { UnregisterResources(entries_); }
  ResourceRegistrar(const ResourceRegistrar&) = delete;
  ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

 private:
  const ResourceEntry* entries_;
};

}  // namespace pm::dlg
