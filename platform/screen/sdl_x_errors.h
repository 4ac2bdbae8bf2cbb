// X errors on the sdl screen's display. A request about a native window that the backend has just
// destroyed fails when the server handles it after the window is gone (the desktop and SDL both act
// on our windows); such errors mean nothing and are dropped. Every other error goes on to the handler
// that was there before (Xlib's ends the program), as it would without us.
#pragma once
#include <SDL2/SDL.h>

namespace pm::screen {

// Installs the handler for the process, once; the handler it replaces gets the errors it passes on.
void InstallXErrorHandler();
// Call just before destroying `window`: errors about its X window are expected for a few seconds.
void ExpectXErrorsAbout(SDL_Window* window);

}  // namespace pm::screen
