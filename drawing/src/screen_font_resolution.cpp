#include "screen_font_resolution.h"

#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_win.h"

ScreenFontResolution QueryScreenFontResolution(HPS screen) {
  LONG caps[2] = {0, 0};
  if (!DevQueryCaps(GpiQueryDevice(screen), CAPS_HORIZONTAL_FONT_RES, 2, caps)) return {0, 0};
  return {caps[0], caps[1]};
}

ScreenFontResolution QueryScreenFontResolution() {
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  const ScreenFontResolution resolution = QueryScreenFontResolution(screen);
  WinReleasePS(screen);
  return resolution;
}
