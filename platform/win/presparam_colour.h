// The RGB value of an index-form colour presentation parameter (QPF_ID1COLORINDEX, QPF_ID2COLORINDEX):
// a SYSCLR_ value is the system colour, anything else an index of the default colour table.
#pragma once
#include "pm_types.h"

namespace pm::win {

ULONG PresParamRgbOfIndex(LONG index);

}  // namespace pm::win
