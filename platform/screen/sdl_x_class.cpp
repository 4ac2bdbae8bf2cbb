#include "screen/sdl_x_class.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

#include <cctype>
#include <cerrno>
#include <string>

namespace pm::screen {

void SetXWindowClass(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  std::string instance = program_invocation_short_name;
  std::string className = instance;
  if (!className.empty()) className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
  XClassHint hint{instance.data(), className.data()};
  XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

}  // namespace pm::screen
