#include "screen/real_clock.h"

#include <chrono>

namespace pm::screen {

uint64_t RealClock::NowMilliseconds() const {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

}  // namespace pm::screen
