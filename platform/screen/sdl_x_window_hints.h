// What the sdl screen tells an X window manager about a native window beyond what SDL says: its
// class, the window keeps the size PM gives it (PM's own border and buttons resize and maximize a
// frame), and only a frame with a minimize button may be iconified. Also whether a window manager
// runs at all.
#pragma once
#include <SDL2/SDL.h>
#include <X11/Xlib.h>

namespace pm::screen {

// The X display and window of `window`; false when it is not an X window (another driver).
bool XWindowOf(SDL_Window* window, Display*& display, Window& xWindow);

// The X class hint (WM_CLASS): the program's name as instance and, by the X convention, the same with
// a capital first letter as class ("kestrova2", "Kestrova2"), which desktop entries name in
// StartupWMClass (SDL would write the program's name as both). Set before the window is first shown.
void SetXWindowClass(SDL_Window* window);

// Size hints fixing the window at width x height and the Motif-style hints: no decorations; move and
// close allowed, minimize only when `minimizable`, never resize or maximize. Nothing on other drivers.
void SetXWindowManagerHints(SDL_Window* window, int width, int height, bool minimizable);

// True when a window manager runs on the screen of `window` (it owns the WM_Sn selection or
// announces itself with _NET_SUPPORTING_WM_CHECK): it then iconifies windows and brings them back.
bool XWindowManagerRunning(SDL_Window* window);

}  // namespace pm::screen
