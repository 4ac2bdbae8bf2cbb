#include "screen/sdl_x_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <strings.h>

#include <memory>
#include <string>

namespace pm::screen {
namespace {

constexpr int kLeastDepth = 15;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ResourcesFreer {
  void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct OutputFreer {
  void operator()(XRROutputInfo* output) const { XRRFreeOutputInfo(output); }
};
struct CrtcFreer {
  void operator()(XRRCrtcInfo* crtc) const { XRRFreeCrtcInfo(crtc); }
};

// The area an output shows, when it is connected and driven by a CRTC.
std::optional<SDL_Rect> OutputArea(Display* display, XRRScreenResources* resources, RROutput id) {
  const std::unique_ptr<XRROutputInfo, OutputFreer> output(XRRGetOutputInfo(display, resources, id));
  if (!output || output->connection == RR_Disconnected || !output->crtc) return std::nullopt;
  const std::unique_ptr<XRRCrtcInfo, CrtcFreer> crtc(XRRGetCrtcInfo(display, resources, output->crtc));
  if (!crtc || crtc->width == 0 || crtc->height == 0) return std::nullopt;
  return SDL_Rect{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
}

// SDL lists the primary output first, then the others in the server's order.
std::optional<SDL_Rect> FirstOutputArea(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
      (major == 1 && minor < 3))
    return std::nullopt;
  const Window root = DefaultRootWindow(display);
  const std::unique_ptr<XRRScreenResources, ResourcesFreer> resources(XRRGetScreenResourcesCurrent(display, root));
  if (!resources) return std::nullopt;
  if (const RROutput primary = XRRGetOutputPrimary(display, root))
    if (auto area = OutputArea(display, resources.get(), primary)) return area;
  for (int i = 0; i < resources->noutput; ++i)
    if (auto area = OutputArea(display, resources.get(), resources->outputs[i])) return area;
  return std::nullopt;
}

}  // namespace

bool ShowsOnXDisplay(const char* display, const char* videoDriver) {
  if (!display || !*display) return false;
  return !videoDriver || !*videoDriver || strcasecmp(videoDriver, "x11") == 0;
}

std::optional<SDL_Rect> ProbeXDisplay(const char* name, std::string& error) {
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(name));
  if (!display) {
    error = std::string("cannot connect to the X server ") + XDisplayName(name);
    return std::nullopt;
  }
  const int screen = DefaultScreen(display.get());
  // The screen's pixels are written as true colours; a palette display would show nothing.
  const Visual* visual = DefaultVisual(display.get(), screen);
  const int depth = DefaultDepth(display.get(), screen);
  if (depth < kLeastDepth || visual->c_class != TrueColor) {
    error = "the screen has " + std::to_string(depth) + " bits per pixel" +
            (visual->c_class != TrueColor ? " with a colour palette" : "") + "; a true-colour screen of " +
            std::to_string(kLeastDepth) + " or more bits per pixel is needed";
    return std::nullopt;
  }
  if (auto area = FirstOutputArea(display.get())) return area;
  return SDL_Rect{0, 0, DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)};
}

}  // namespace pm::screen
