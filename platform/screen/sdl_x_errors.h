// X errors on the sdl screen's display. A request about a native window that the backend has
// destroyed fails when the server handles it after the window is gone (the desktop and SDL both act
// on our windows); such errors mean nothing and are dropped, however late they are read: SDL wakes
// its event loop through a second connection of its own, with client messages to one of our
// windows, and that connection's errors are only read when it is closed at the program's end. Every other error goes on
// to the handler that was there before (Xlib's ends the program), as it would without us.
//
// When the connection itself is lost (the X server went away), the program ends at once with a line
// on standard error and exit status 1, without its exit handlers: every clean-up that talks to the
// server (SDL's destroying of windows) would wait for an answer for ever, and nothing of the
// program's own state, its files least of all, is to be touched by a program that has lost its screen.
#pragma once
#include <SDL2/SDL.h>

namespace pm::screen {

// Installs the error handler for the process; the handler it replaces gets the errors it passes on.
// Called before SDL's video starts: SDL wraps the handler it finds and puts it back when its video
// ends, before it closes its connections, whose last errors are then read by ours.
void InstallXErrorHandler();
// Installs the lost-connection handler, after SDL's video has started (which installs its own).
void InstallXIOErrorHandler();
// Call just before destroying `window`: errors about its X window are expected from then on. (Xlib
// counts a connection's ids up through its own range, so an id destroyed once names no later window.)
void ExpectXErrorsAbout(SDL_Window* window);

}  // namespace pm::screen
