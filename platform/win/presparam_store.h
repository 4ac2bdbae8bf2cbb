// One window's own presentation parameters: attribute id -> bytes, in the order they were set.
// The window record holds one store; it goes with the window. Internal to platform/win.
#pragma once
#include <vector>

#include "pm_types.h"

namespace pm::win {

class PresParamStore {
 public:
  struct Entry {
    ULONG id = 0;
    std::vector<BYTE> value;
  };

  const Entry* Find(ULONG id) const;
  void Set(ULONG id, const BYTE* data, ULONG size);  // replaces an existing value of `id`
  bool Remove(ULONG id);                             // false when the window had no such value
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;  // a handful per window: a linear search beats a map
};

}  // namespace pm::win
