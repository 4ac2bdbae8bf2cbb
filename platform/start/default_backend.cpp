// The default backend. Without a display SDL would fall back to a driver that shows nothing and
// gives no input, and the program would wait for ever: refuse before SDL starts. So is a program
// whose screen module is missing, before it shows anything.
#include "start/default_backend.h"

#include <cstdlib>

#include "screen/deferred_sdl_screen.h"
#include "screen/sdl_module.h"
#include "screen/sdl_x_display.h"

namespace pm::start {
namespace {

bool IsSet(const char* value) { return value && *value; }

}  // namespace

std::string MissingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
  if (IsSet(display) || IsSet(waylandDisplay) || IsSet(videoDriver)) return {};
  return "DISPLAY is not set";
}

std::unique_ptr<screen::ScreenBackend> OpenDefaultBackend(std::string& error) {
  error = MissingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
  if (!error.empty()) return nullptr;
  // An X display is reached and measured with Xlib; SDL is loaded at the first need. Another
  // driver is SDL's to start, at once.
  std::optional<screen::XDisplayProbe> xDisplay;
  if (screen::ShowsOnXDisplay(std::getenv("DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
    xDisplay = screen::ProbeXDisplay(nullptr, error);
    if (!xDisplay) return nullptr;
  }
  const std::string module = screen::FindSdlModule(screen::SdlModuleFolders(), error);
  if (module.empty()) return nullptr;
  if (xDisplay) return std::make_unique<screen::DeferredSdlScreen>(*xDisplay, module);
  return screen::OpenSdlScreen(module, nullptr, error);
}

}  // namespace pm::start
