// The default backend. Without a display SDL would fall back to a driver that shows nothing and
// gives no input, and the program would wait for ever: refuse before SDL starts.
#include "start/default_backend.h"

#include <cstdlib>

#include "screen/sdl_backend.h"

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
  return screen::CreateDefaultBackend(error);
}

}  // namespace pm::start
