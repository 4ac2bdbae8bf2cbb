// Drawing costs on the headless backend: a dialog-sized surface (830 x 340) painted with a background
// fill and 30 bevelled rectangles (the text on top is measured by bench_text), and a blit of the
// whole surface from a memory device context.
#include <benchmark/benchmark.h>

#include "gpi/presentation_space.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

constexpr LONG kWidth = 830, kHeight = 340;

// A memory PS on a surface of the dialog's size, in RGB mode.
struct Canvas {
  pm::screen::HeadlessBackend backend;
  pm::screen::Surface surface{kWidth, kHeight, 0};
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
void BevelledRectangle(HPS hps, const RECTL& r, LONG width) {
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

void BM_PaintDialogWith30BevelledRectangles(benchmark::State& state) {
  Canvas canvas;
  const RECTL all{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    WinFillRect(canvas.hps, &all, 0xCCCCCC);
    for (int i = 0; i < 30; ++i) {
      const LONG x = 10 + (i % 6) * 135, y = 10 + (i / 6) * 65;
      BevelledRectangle(canvas.hps, {x, y, x + 120, y + 55}, 2);
    }
    benchmark::DoNotOptimize(canvas.surface.Pixel(0, 0));
  }
}
BENCHMARK(BM_PaintDialogWith30BevelledRectangles)->Unit(benchmark::kMicrosecond);

void BM_FullSurfaceBitBlt(benchmark::State& state) {
  Canvas target;
  pm::screen::Surface sourcePels{kWidth, kHeight, 0x123456};
  const HDC sourceDc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  const HPS source = GpiCreatePS(0, sourceDc, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  pm::gpi::SetTargetSurface(*pm::gpi::ResolvePresentationSpace(source), &sourcePels);
  const POINTL points[] = {{0, 0}, {kWidth, kHeight}, {0, 0}};
  for (auto _ : state) {
    GpiBitBlt(target.hps, source, 3, points, ROP_SRCCOPY, BBO_IGNORE);
    benchmark::DoNotOptimize(target.surface.Pixel(0, 0));
  }
  GpiDestroyPS(source);
  DevCloseDC(sourceDc);
}
BENCHMARK(BM_FullSurfaceBitBlt)->Unit(benchmark::kMicrosecond);

}  // namespace
