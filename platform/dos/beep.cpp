// DosBeep: a tone through the screen backend, so that the sdl backend plays it and the headless one
// records it and lets its virtual time pass. Without a running platform the time passes silently.
#include <chrono>
#include <thread>

#include "pm_dos.h"
#include "win/painting.h"
#include "win/platform_instance.h"

namespace {
constexpr ULONG kLowestFrequency = 37;
constexpr ULONG kHighestFrequency = 32767;
}  // namespace

APIRET DosBeep(ULONG ulFrequency, ULONG ulDuration) {
  if (ulFrequency < kLowestFrequency || ulFrequency > kHighestFrequency) return ERROR_INVALID_FREQUENCY;
  if (pm::PlatformRunning()) {
    // What the thread drew before it blocks is on the screen while it waits.
    pm::win::PresentOpenDrawing();
    pm::Backend().Beep(ulFrequency, ulDuration);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ulDuration));
  }
  return NO_ERROR;
}
