// The X class hint (WM_CLASS) of the sdl screen's native windows: the program's name as instance
// and, by the X convention, the same with a capital first letter as class ("kestrova2",
// "Kestrova2"), which desktop entries name in StartupWMClass. SDL would write the program's name
// as both.
#pragma once
#include <SDL2/SDL.h>

namespace pm::screen {

// Before the window is first shown, when it is an X window; other windows are left as they are.
void SetXWindowClass(SDL_Window* window);

}  // namespace pm::screen
