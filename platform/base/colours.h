// The default logical colour table and the system colours. Internal to platform/.
#pragma once
#include <cstdint>
#include <vector>

#include "pm_gpi.h"

namespace pm::base {

// CLR_BACKGROUND (0) ... CLR_PALEGRAY (15) as RGB values.
const std::vector<uint32_t>& DefaultColourTable();
// Whether `index` is a system colour index (SYSCLR_FIRST ... SYSCLR_LAST) and its RGB value.
bool IsSysColour(LONG index);
uint32_t SysColourRgb(LONG index);

}  // namespace pm::base
