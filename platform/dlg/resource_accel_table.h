// Reading an accelerator table resource: the ACCELTABLE layout of pm_menu.h (USHORT cAccel, USHORT
// codepage, then cAccel ACCEL entries of three USHORTs: fs, key, cmd).
#pragma once
#include <optional>
#include <vector>

#include "pm_menu.h"

namespace pm::dlg {

struct AccelTableTemplate {
  USHORT codepage = 0;
  std::vector<ACCEL> entries;
};

// Nothing when the size does not match the entry count.
std::optional<AccelTableTemplate> ParseAccelTable(const BYTE* bytes, size_t size);

}  // namespace pm::dlg
