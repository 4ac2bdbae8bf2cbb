// The 8 x 8 area patterns (PATSYM_*). Internal to platform/gpi.
#pragma once
#include <cstdint>

#include "pm_gpi.h"

namespace pm::gpi {

bool IsValidPattern(LONG pattern);
// Row y of the pattern (PS coordinates, repeating every 8 rows); bit 7 is column 0.
uint8_t PatternRow(LONG pattern, LONG y);
inline bool PatternBit(uint8_t row, LONG x) { return (row >> (7 - (x & 7))) & 1; }

}  // namespace pm::gpi
