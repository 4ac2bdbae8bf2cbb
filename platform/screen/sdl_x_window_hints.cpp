/*
 * Looks up the X window behind an SDL window and talks to the X server about it directly. The
 * other functions start with XWindowOf and do nothing, or answer false, when it finds no X window.
 * The setters write window properties for a window manager to read, while XWindowManagerRunning
 * only queries the server.
 */
#include "screen/sdl_x_window_hints.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cctype>
#include <cerrno>
#include <string>

namespace pm::screen {
namespace {

// The Motif window manager hints: five longs, of which the first three are used here.
struct MotifHints {
  unsigned long flags, functions, decorations, inputMode, status;
};
constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kMotifMove = 4, kMotifMinimize = 8, kMotifClose = 32;

}  // namespace

bool XWindowOf(SDL_Window* window, Display*& display, Window& xWindow) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it
  // must be filled in before the call below.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xWindow = info.info.x11.window;
  return true;
}

void SetXWindowClass(SDL_Window* window) {
  Display* display = nullptr;
  Window xWindow = 0;
  if (!XWindowOf(window, display, xWindow)) return;
  std::string instance = program_invocation_short_name;
  std::string className = instance;
  // The cast to unsigned char comes first because toupper is undefined for negative values other
  // than EOF.
  if (!className.empty()) className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
  XClassHint hint{instance.data(), className.data()};
  XSetClassHint(display, xWindow, &hint);
}

void SetXWindowManagerHints(SDL_Window* window, int width, int height, bool minimizable) {
  Display* display = nullptr;
  Window xWindow = 0;
  if (!XWindowOf(window, display, xWindow)) return;
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long supplied = 0;
  XGetWMNormalHints(display, xWindow, hints, &supplied);  // keeps SDL's position hints
  hints->flags |= PMinSize | PMaxSize;
  // Equal minimum and maximum leave no room for resizing: 640 by 480 gives both bounds as 640 by
  // 480.
  hints->min_width = hints->max_width = width;
  hints->min_height = hints->max_height = height;
  XSetWMNormalHints(display, xWindow, hints);
  XFree(hints);

  // The flags say which fields count. Decorations are flagged and 0, which asks for none;
  // functions come to 4 + 32 = 36, or 44 with minimize.
  const MotifHints motif{kMotifFunctions | kMotifDecorations,
                         kMotifMove | kMotifClose | (minimizable ? kMotifMinimize : 0), 0, 0, 0};
  const Atom motifAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Format 32 means an array of longs to Xlib, even where a long has 64 bits, so the struct goes
  // in as five elements.
  XChangeProperty(display, xWindow, motifAtom, motifAtom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&motif), 5);
  XFlush(display);
}

bool XWindowManagerRunning(SDL_Window* window) {
  Display* display = nullptr;
  Window xWindow = 0;
  if (!XWindowOf(window, display, xWindow)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xWindow, &attributes)) return false;
  // The selection is named per screen: screen 0 gives "WM_S0".
  const std::string selection = "WM_S" + std::to_string(XScreenNumberOfScreen(attributes.screen));
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) return true;
  // A window manager that owns no selection may still announce itself the EWMH way.
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  // A property that does not exist also returns Success, with type None, so the type and the count
  // decide.
  const bool announced = XGetWindowProperty(display, attributes.root, check, 0, 1, False, XA_WINDOW, &type, &format,
                                            &count, &after, &data) == Success &&
                         type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return announced;
}

}  // namespace pm::screen
