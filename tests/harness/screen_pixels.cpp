#include "screen_pixels.h"

namespace pm::harness {

int ScreenPixelsOfColour(const screen::HeadlessBackend& backend, HWND hwnd, const RECTL& area, uint32_t rgb) {
  POINTL origin{0, 0};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &origin, 1);
  int count = 0;
  for (LONG y = area.yBottom; y < area.yTop; ++y)
    for (LONG x = area.xLeft; x < area.xRight; ++x)
      if ((backend.ScreenPixel(origin.x + x, origin.y + y) & 0xFFFFFFu) == rgb) ++count;
  return count;
}

int ScreenPixelsOfColour(const screen::HeadlessBackend& backend, HWND hwnd, uint32_t rgb) {
  RECTL all{};
  WinQueryWindowRect(hwnd, &all);
  return ScreenPixelsOfColour(backend, hwnd, all, rgb);
}

}  // namespace pm::harness
