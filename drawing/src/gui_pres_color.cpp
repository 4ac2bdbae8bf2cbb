// GuiQueryPresColor and GuiFillBackground.
#include "gui_color.h"
#include "pm_gpi.h"
#include "pm_presparam.h"
#include "pm_win.h"

namespace {

bool IsSystemColour(LONG colour) { return colour >= SYSCLR_FIRST && colour <= SYSCLR_LAST; }

// The RGB value of colour index `index` in a presentation space of the window; `index` itself when
// it is no colour there.
LONG RgbOfIndex(HWND window, LONG index) {
  const HPS hps = WinGetPS(window);
  const LONG rgb = GpiQueryRGBColor(hps, LCOLOPT_REALIZED, index);
  WinReleasePS(hps);
  return rgb == GPI_ALTERROR ? index : rgb;
}

}  // namespace

LONG GuiQueryPresColor(HWND window, ULONG rgbAttribute, ULONG indexAttribute, LONG fallback) {
  LONG colour = 0;
  ULONG found = 0;
  if (WinQueryPresParam(window, rgbAttribute, indexAttribute, &found, sizeof colour, &colour, QPF_ID2COLORINDEX))
    return colour;
  if (IsSystemColour(fallback)) return WinQuerySysColor(HWND_DESKTOP, fallback, 0);
  return RgbOfIndex(window, fallback);
}

BOOL GuiFillBackground(HWND window, HPS hps) {
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const LONG colour = GuiQueryPresColor(window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND);
  RECTL rect;
  WinQueryWindowRect(window, &rect);
  return WinFillRect(hps, &rect, colour);
}
