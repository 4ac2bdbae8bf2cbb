// The one function the module exports (sdl_module.h); everything else in it stays hidden.
#include "screen/sdl_backend.h"
#include "screen/sdl_module.h"

extern "C" __attribute__((visibility("default"))) pm::screen::ScreenBackend* KestrovaOpenSdlScreen(
    const pm::screen::XDisplayProbe* xDisplay, std::string* error) {
  return (xDisplay ? pm::screen::CreateBackendOnXDisplay(*xDisplay) : pm::screen::CreateDefaultBackend(*error))
      .release();
}

// The program and the module agree on the entry's type.
static_assert(std::is_same_v<decltype(&KestrovaOpenSdlScreen), pm::screen::OpenSdlScreenEntry>);
