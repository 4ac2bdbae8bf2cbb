// The X display that SDL's x11 driver will show on, reached and measured with Xlib alone. Connecting
// costs a round trip or two; starting SDL's video (input methods, extensions, the session bus) costs
// tens of milliseconds, which a run that never shows a window does not need to pay.
#pragma once
#include <SDL2/SDL_rect.h>

#include <optional>
#include <string>

namespace pm::screen {

// True when SDL would show on the X display named by `display`: one is named, and the video driver
// asked for (SDL_VIDEODRIVER) is none or "x11".
bool ShowsOnXDisplay(const char* display, const char* videoDriver);

// What the probe found: where display 0 lies and the font resolution for it.
struct XDisplayProbe {
  SDL_Rect area{};
  int dotsPerInch = 96;
};

// The bounds of what SDL counts as display 0 on the X server `name` (nullptr: $DISPLAY): the primary
// output, else the first output that shows a picture, else the whole screen. Its font resolution:
// Xft.dpi when the desktop sets it, else the output's (or the screen's) physical size; a resolution
// below 112 dpi counts as 96, so that ordinary monitors all show the same layouts. nullopt, with the reason
// in `error`, when the server cannot be reached or its screen is not a true-colour one of at least
// 15 bits per pixel (the depth the sdl screen can draw on).
std::optional<XDisplayProbe> ProbeXDisplay(const char* name, std::string& error);

}  // namespace pm::screen
