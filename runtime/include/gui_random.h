// Pseudo-random numbers from the standard generator.
#pragma once
#include <cstdint>

// Seeds the generator with `seed`, or with the current calendar time in seconds when it is 0;
// returns the seed used.
uint32_t GuiRandomize(uint32_t seed);

// low + (next number of the generator modulo (high - low + 1)), computed in 64 bits so that the
// whole 32-bit range works. A range with high below low has no numbers: the result is low.
int32_t GuiRandomRange(int32_t low, int32_t high);
