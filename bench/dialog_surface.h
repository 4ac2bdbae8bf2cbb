// What the drawing benchmarks paint: a dialog-sized memory surface (830 x 340) in RGB mode, the
// bevelled rectangles of its buttons and 40 lines of its text.
#pragma once
#include <array>
#include <vector>

#include "gpi/presentation_space.h"
#include "pm_dev.h"
#include "pm_font.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace bench {

inline constexpr LONG kWidth = 830, kHeight = 340;
inline constexpr int kLines = 40;

// A memory PS on a surface of the dialog's size, in RGB mode.
struct Canvas {
  pm::screen::HeadlessBackend backend;
  pm::screen::Surface surface{kWidth, kHeight, 0xCCCCCC};
  HDC dc = 0;
  HPS hps = 0;
  Canvas() {
    pm::PlatformStart(backend);
    dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL size{kWidth, kHeight};
    hps = GpiCreatePS(0, dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    pm::gpi::SetTargetSurface(*pm::gpi::ResolvePresentationSpace(hps), &surface);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  }
  ~Canvas() {
    GpiDestroyPS(hps);
    DevCloseDC(dc);
    pm::PlatformStop();
  }
};

// A raised 3-D edge two pels wide on r, drawn as the picture button draws its edge: four
// quadrilateral paths filled with boundaries, shadow right and bottom, highlight left and top.
inline void BevelledRectangle(HPS hps, const RECTL& r, LONG width) {
  const LONG x0 = r.xLeft, y0 = r.yBottom, x1 = r.xRight - 1, y1 = r.yTop - 1, k = width - 1;
  const POINTL sides[4][4] = {
      {{x1, y1}, {x1, y0}, {x1 - k, y0 + k}, {x1 - k, y1 - k}},
      {{x1, y0}, {x0, y0}, {x0 + k, y0 + k}, {x1 - k, y0 + k}},
      {{x0, y0}, {x0, y1}, {x0 + k, y1 - k}, {x0 + k, y0 + k}},
      {{x0, y1}, {x1, y1}, {x1 - k, y1 - k}, {x0 + k, y1 - k}},
  };
  for (int i = 0; i < 4; ++i) {
    GpiSetColor(hps, i < 2 ? 0x808080 : 0xFFFFFF);
    GpiBeginPath(hps, 1);
    GpiMove(hps, &sides[i][3]);
    GpiPolyLine(hps, 4, sides[i]);
    GpiEndPath(hps);
    GpiFillPath(hps, 1, FPATH_ALTERNATE);
  }
}

inline constexpr std::array<const char*, 8> kTexts = {
    "~Upcoming events:",
    "12/24/99  Christmas Eve dinner with the family",
    "~Message:",
    "Remind me ~5 minutes before the event is due",
    "Start ~minimised",
    "~OK",
    "Kestrova/2 - Version 1.0",
    "Cancel",
};

// Line i: its text, rectangle (two columns of 20 lines, 17 pixels apart) and flags.
struct Line {
  const char* text;
  RECTL rect;
  ULONG flags;
};
inline std::vector<Line> DialogLines() {
  std::vector<Line> lines;
  for (int i = 0; i < kLines; ++i) {
    const LONG column = i / 20, row = i % 20;
    const RECTL rect{10 + column * 410, kHeight - 17 * (row + 1), 10 + column * 410 + 400, kHeight - 17 * row};
    const ULONG align = (i % 3 == 0) ? DT_LEFT : (i % 3 == 1) ? DT_CENTER : DT_RIGHT;
    lines.push_back({kTexts[static_cast<size_t>(i) % kTexts.size()], rect, align | DT_VCENTER | DT_MNEMONIC});
  }
  return lines;
}

}  // namespace bench
