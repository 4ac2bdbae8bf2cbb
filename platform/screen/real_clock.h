// The real clock: monotonic milliseconds from the host's steady clock, unaffected by changes of the
// wall-clock time. Used by the sdl backend.
#pragma once
#include "screen/screen_backend.h"

namespace pm::screen {

class RealClock : public Clock {
 public:
  uint64_t NowMilliseconds() const override;
};

}  // namespace pm::screen
