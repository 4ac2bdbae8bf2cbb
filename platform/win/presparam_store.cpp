// The per-window presentation parameter store.
#include "win/presparam_store.h"

#include <algorithm>

namespace pm::win {

const PresParamStore::Entry* PresParamStore::Find(ULONG id) const {
  for (const Entry& entry : entries_)
    if (entry.id == id) return &entry;
  return nullptr;
}

void PresParamStore::Set(ULONG id, const BYTE* data, ULONG size) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) it = entries_.insert(entries_.end(), Entry{id, {}});
  it->value.assign(data, data + size);
}

bool PresParamStore::Remove(ULONG id) {
  return std::erase_if(entries_, [&](const Entry& e) { return e.id == id; }) != 0;
}

}  // namespace pm::win
