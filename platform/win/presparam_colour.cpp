// Index-form colour presentation parameters as RGB values.
#include "win/presparam_colour.h"

#include <cstddef>

#include "base/colours.h"

namespace pm::win {

ULONG PresParamRgbOfIndex(LONG index) {
  if (base::IsSysColour(index)) return base::SysColourRgb(index);
  switch (index) {
    case CLR_WHITE: return 0xFFFFFF;
    case CLR_BLACK:
    case CLR_DEFAULT: return 0x000000;
    default: break;
  }
  const auto& table = base::DefaultColourTable();
  if (index >= 0 && static_cast<size_t>(index) < table.size()) return table[static_cast<size_t>(index)];
  return 0;
}

}  // namespace pm::win
