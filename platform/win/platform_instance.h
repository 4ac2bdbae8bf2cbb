// Start and stop one whole platform on a given screen backend. Each test starts a fresh platform and
// stops it at the end; a program leaves it to WinInitialize, which starts one on the default backend.
#pragma once
#include "screen/screen_backend.h"

namespace pm {

// Makes `backend` the screen, clock and input source of a fresh platform. The backend must outlive
// the matching PlatformStop. Starting while a platform runs stops the old one first.
void PlatformStart(screen::ScreenBackend& backend);

// Destroys every window, queue, class registration, timer and hook and forgets the backend.
void PlatformStop();

// True between PlatformStart and PlatformStop.
bool PlatformRunning();

// The backend of the running platform. Only valid while the platform runs.
screen::ScreenBackend& Backend();

}  // namespace pm
