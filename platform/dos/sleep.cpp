// DosSleep: time passes on the platform's clock (virtual when headless, so tests never wait).
// Without a running platform it is a real sleep.
#include <chrono>
#include <thread>

#include "pm_dos.h"
#include "win/painting.h"
#include "win/platform_instance.h"

APIRET DosSleep(ULONG ulMilliseconds) {
  if (pm::PlatformRunning()) {
    // What the thread drew before it blocks is on the screen while it waits.
    pm::win::PresentOpenDrawing();
    pm::Backend().Sleep(ulMilliseconds);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ulMilliseconds));
  }
  return NO_ERROR;
}
