#include "screen/sdl_x_errors.h"

#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pm::screen {
namespace {

// Long enough for the server's late answers about a window (they come within a round trip), short
// enough that the list stays a handful of ids.
constexpr Uint64 kExpectedForMs = 5000;

struct DestroyedWindow {
  XID window = 0;
  Uint64 expectedUntil = 0;
};

std::vector<DestroyedWindow> recentlyDestroyed;
XErrorHandler previousHandler = nullptr;

void ForgetExpired(Uint64 now) {
  std::erase_if(recentlyDestroyed, [now](const DestroyedWindow& d) { return d.expectedUntil <= now; });
}

int HandleXError(Display* display, XErrorEvent* event) {
  ForgetExpired(SDL_GetTicks64());
  const bool expected = std::any_of(recentlyDestroyed.begin(), recentlyDestroyed.end(),
                                    [event](const DestroyedWindow& d) { return d.window == event->resourceid; });
  if (!expected) return previousHandler ? previousHandler(display, event) : 0;
  char text[128];
  XGetErrorText(display, event->error_code, text, sizeof text);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "X error about a destroyed window ignored: %s (request %d)", text,
               event->request_code);
  return 0;
}

// Xlib ends the program itself when this returns; ending here skips the exit handlers.
int HandleLostConnection(Display* display) {
  std::fprintf(stderr, "%s: lost the connection to the display %s\n", program_invocation_short_name,
               DisplayString(display));
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void InstallXErrorHandlers() {
  const XErrorHandler replaced = XSetErrorHandler(HandleXError);
  if (replaced != HandleXError) previousHandler = replaced;  // installed again: keep the first one's
  XSetIOErrorHandler(HandleLostConnection);
}

void ExpectXErrorsAbout(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const Uint64 now = SDL_GetTicks64();
  ForgetExpired(now);
  recentlyDestroyed.push_back({info.info.x11.window, now + kExpectedForMs});
}

}  // namespace pm::screen
