// Prints the colour of one pixel of the X screen as RRGGBB: what the user would see there.
// Usage: x_pixel X Y   (X coordinates: origin at the top left). Exit 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: x_pixel X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_pixel: cannot open the display\n");
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "x_pixel: no image at %d,%d\n", x, y);
    XCloseDisplay(display);
    return 2;
  }
  XColor colour{};
  colour.pixel = XGetPixel(image, 0, 0);
  XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
  std::printf("%02x%02x%02x\n", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
