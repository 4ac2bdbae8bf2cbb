// Drawing costs on the headless backend: a dialog-sized surface (830 x 340) painted with a background
// fill and 30 bevelled rectangles, then the same with its 40 lines of text on top (text alone is
// measured by bench_text), and a blit of the whole surface from a memory device context.
#include <benchmark/benchmark.h>

#include "dialog_surface.h"

namespace {

using namespace bench;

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

void BM_PaintWholeDialogWithText(benchmark::State& state) {
  Canvas canvas;
  const RECTL all{0, 0, kWidth, kHeight};
  const std::vector<Line> lines = DialogLines();
  for (auto _ : state) {
    WinFillRect(canvas.hps, &all, 0xCCCCCC);
    for (int i = 0; i < 30; ++i) {
      const LONG x = 10 + (i % 6) * 135, y = 10 + (i / 6) * 65;
      BevelledRectangle(canvas.hps, {x, y, x + 120, y + 55}, 2);
    }
    for (const Line& line : lines) {
      RECTL rect = line.rect;
      WinDrawText(canvas.hps, -1, line.text, &rect, 0x000000, 0xCCCCCC, line.flags);
    }
    benchmark::DoNotOptimize(canvas.surface.Pixel(0, 0));
  }
}
BENCHMARK(BM_PaintWholeDialogWithText)->Unit(benchmark::kMicrosecond);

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
