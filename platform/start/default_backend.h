// The screen of a program that no test gave one: the desktop (sdl) backend, when there is a display
// to open. Internal to platform/.
#pragma once
#include <memory>
#include <string>

#include "screen/screen_backend.h"

namespace pm::start {

// Why the desktop cannot be opened with these environment variables (null when unset), or empty
// when it may be tried. SDL_VIDEODRIVER asks for a driver of its own, with or without a display.
std::string MissingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

// The desktop backend, or nullptr with the reason in `error`.
std::unique_ptr<screen::ScreenBackend> OpenDefaultBackend(std::string& error);

}  // namespace pm::start
