#include "gui_random.h"

#include <cstdlib>
#include <ctime>

uint32_t GuiRandomize(uint32_t seed) {
  if (seed == 0) seed = static_cast<uint32_t>(std::time(nullptr));
  std::srand(seed);
  return seed;
}

int32_t GuiRandomRange(int32_t low, int32_t high) {
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span <= 0) return low;
  return static_cast<int32_t>(low + std::rand() % span);
}
