#include "screen/sdl_x_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include <memory>
#include <string>

namespace pm::screen {
namespace {

constexpr int kLeastDepth = 15;
// Below this the screen counts as 96 dpi: monitors of 90 to 110 dpi all show one layout.
constexpr int kLeastDenseResolution = 112;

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

struct OutputArea {
  SDL_Rect area;
  unsigned long widthMillimetres;  // 0 when the output does not say
};

// The area an output shows, when it is connected and driven by a CRTC.
std::optional<OutputArea> AreaOf(Display* display, XRRScreenResources* resources, RROutput id) {
  const std::unique_ptr<XRROutputInfo, OutputFreer> output(XRRGetOutputInfo(display, resources, id));
  if (!output || output->connection == RR_Disconnected || !output->crtc) return std::nullopt;
  const std::unique_ptr<XRRCrtcInfo, CrtcFreer> crtc(XRRGetCrtcInfo(display, resources, output->crtc));
  if (!crtc || crtc->width == 0 || crtc->height == 0) return std::nullopt;
  return OutputArea{SDL_Rect{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)},
                    output->mm_width};
}

// SDL lists the primary output first, then the others in the server's order.
std::optional<OutputArea> FirstOutputArea(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
      (major == 1 && minor < 3))
    return std::nullopt;
  const Window root = DefaultRootWindow(display);
  const std::unique_ptr<XRRScreenResources, ResourcesFreer> resources(XRRGetScreenResourcesCurrent(display, root));
  if (!resources) return std::nullopt;
  if (const RROutput primary = XRRGetOutputPrimary(display, root))
    if (auto area = AreaOf(display, resources.get(), primary)) return area;
  for (int i = 0; i < resources->noutput; ++i)
    if (auto area = AreaOf(display, resources.get(), resources->outputs[i])) return area;
  return std::nullopt;
}

// Xft.dpi of the desktop's resources ("Xft.dpi:\t192"), 0 when it is not set.
int XftDotsPerInch(Display* display) {
  const char* resources = XResourceManagerString(display);
  const char* found = resources ? std::strstr(resources, "Xft.dpi:") : nullptr;
  return found ? std::atoi(found + std::strlen("Xft.dpi:")) : 0;
}

int FontResolutionOf(Display* display, int widthPixels, unsigned long widthMillimetres) {
  int dotsPerInch = XftDotsPerInch(display);
  if (dotsPerInch <= 0 && widthMillimetres > 0)
    dotsPerInch = static_cast<int>((widthPixels * 254L + widthMillimetres * 5) / (widthMillimetres * 10));
  return dotsPerInch < kLeastDenseResolution ? 96 : dotsPerInch;
}

}  // namespace

bool ShowsOnXDisplay(const char* display, const char* videoDriver) {
  if (!display || !*display) return false;
  return !videoDriver || !*videoDriver || strcasecmp(videoDriver, "x11") == 0;
}

std::optional<XDisplayProbe> ProbeXDisplay(const char* name, std::string& error) {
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
  // The outputs are asked once: each question is a round trip to the server.
  const std::optional<OutputArea> output = FirstOutputArea(display.get());
  if (output && output->widthMillimetres > 0)
    return XDisplayProbe{output->area, FontResolutionOf(display.get(), output->area.w, output->widthMillimetres)};
  const int width = DisplayWidth(display.get(), screen);
  const SDL_Rect whole{0, 0, width, DisplayHeight(display.get(), screen)};
  const SDL_Rect area = output.value_or(OutputArea{whole, 0}).area;
  return XDisplayProbe{area, FontResolutionOf(display.get(), width, DisplayWidthMM(display.get(), screen))};
}

}  // namespace pm::screen
