// The headless platform joined by the benchmark itself: an anchor block and a message queue, for the
// benchmarks of windows and controls. Left in the order it was joined.
#pragma once
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace bench {

struct HeadlessPlatform {
  pm::screen::HeadlessBackend backend;
  HAB hab = 0;
  HMQ hmq = 0;
  HeadlessPlatform() {
    pm::PlatformStart(backend);
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
  }
  ~HeadlessPlatform() {
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    pm::PlatformStop();
  }
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
};

}  // namespace bench
