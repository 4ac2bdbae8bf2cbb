/*
 * Sorts the X errors of the process by the window they name: those about a window recorded as
 * going away are logged at debug level, the others go to the handler found at installation.
 * ExpectXErrorsAbout fills the set of ids that HandleXError looks up, and no id is taken out
 * again. A lost connection ends the process instead.
 */
#include "screen/sdl_x_errors.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "screen/sdl_x_window_hints.h"

namespace pm::screen {
namespace {

std::unordered_set<XID> destroyedWindows;
XErrorHandler previousHandler = nullptr;

int HandleXError(Display* display, XErrorEvent* event) {
  if (!destroyedWindows.contains(event->resourceid)) return previousHandler ? previousHandler(display, event) : 0;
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

void InstallXErrorHandler() {
  const XErrorHandler replaced = XSetErrorHandler(HandleXError);
  // Without this test a second call would make the handler its own predecessor, and an unrelated
  // error would recurse without end.
  if (replaced != HandleXError) previousHandler = replaced;  // installed again: keep the first one's
}

void InstallXIOErrorHandler() { XSetIOErrorHandler(HandleLostConnection); }

void ExpectXErrorsAbout(SDL_Window* window) {
  Display* display = nullptr;
  Window xWindow = 0;
  if (XWindowOf(window, display, xWindow)) destroyedWindows.insert(xWindow);
}

}  // namespace pm::screen
