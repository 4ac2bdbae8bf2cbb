// The sdl screen's X errors on a real server: an error about a native window the backend has just
// destroyed is dropped, an error about any other window reaches the handler that was there before.
// Usage: x_error_probe (on a display of its own: x_display.py runs it). Exit 0 when both hold, 1 when
// not, 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screen/sdl_backend.h"

namespace {

constexpr const char* kTitle = "x error probe";

std::vector<XID> passedOn;  // the windows of the errors that reached the probe's own handler

int RecordError(Display*, XErrorEvent* event) {
  passedOn.push_back(event->resourceid);
  return 0;
}

// The window on the root titled `title`, 0 when there is none.
Window FindWindow(Display* display, const char* title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (std::strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// Fails with BadWindow for a window that is gone; the error is handled before this returns.
void MapGoneWindow(Display* display, Window window) {
  XMapWindow(display, window);
  XSync(display, False);
}

int Fail(const char* what) {
  std::fprintf(stderr, "x_error_probe FAILED: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  XSetErrorHandler(RecordError);  // before the backend's: it must pass on what is not its own
  std::string error;
  auto backend = pm::screen::CreateDefaultBackend(error);
  Display* probe = XOpenDisplay(nullptr);
  if (!backend || !probe) {
    std::fprintf(stderr, "x_error_probe: no display: %s\n", error.c_str());
    return 2;
  }
  backend->SetTopLevelWindows({{1, RECTL{10, 10, 110, 60}, kTitle}});
  pm::screen::InputEvent input;
  backend->NextInput(input);  // a shown window reaches the desktop once the program takes input
  const Window native = FindWindow(probe, kTitle);
  if (!native) return Fail("the backend's native window is not on the screen");
  backend->SetTopLevelWindows({});
  // The backend's connection is not this one: wait until the server has destroyed the window.
  for (int tries = 0; FindWindow(probe, kTitle); ++tries)
    if (tries == 10000) return Fail("the backend's native window was not destroyed");
  // A window destroyed behind the backend's back: its errors are not the backend's to drop.
  const Window other = XCreateSimpleWindow(probe, DefaultRootWindow(probe), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(probe, other);

  MapGoneWindow(probe, native);
  MapGoneWindow(probe, other);
  if (passedOn != std::vector<XID>{other}) {
    std::fprintf(stderr, "errors passed on for %zu windows (backend's 0x%lx, other 0x%lx):", passedOn.size(), native,
                 other);
    for (XID window : passedOn) std::fprintf(stderr, " 0x%lx", window);
    std::fprintf(stderr, "\n");
    return Fail("only the error about the other window must be passed on");
  }
  // SDL puts back the handler it found when its video ends, and its connections' last errors come
  // then: the backend's handler must still drop those about its windows.
  backend.reset();
  const Window later = XCreateSimpleWindow(probe, DefaultRootWindow(probe), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(probe, later);
  MapGoneWindow(probe, native);
  MapGoneWindow(probe, later);
  if (passedOn != std::vector<XID>{other, later})
    return Fail("after the backend ended, only the error about the other window must be passed on");
  std::printf(
      "x_error_probe: the error about the destroyed native window was dropped, the other passed on, "
      "also after the backend ended\n");
  XCloseDisplay(probe);
  return 0;
}
