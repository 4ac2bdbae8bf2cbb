// Text costs: 40 lines of dialog text (8-point system proportional face, mnemonics, two columns of
// alignment) drawn into a dialog-sized surface (830 x 340), reported per line. Once through the text
// engine alone and once through WinDrawText on a memory presentation space, both with warm glyph
// caches as in a running program; a third case measures the line layout that DT_QUERYEXTENT costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "gpi/font_cache.h"
#include "gpi/font_dialog_units.h"
#include "gpi/font_size.h"
#include "gpi/text_draw.h"
#include "dialog_surface.h"
#include "pm_font.h"

namespace {

using namespace bench;

void BM_TextEngineDialogLines(benchmark::State& state) {
  pm::screen::Surface surface(kWidth, kHeight, 0xCCCCCC);
  const std::vector<RECTL> clip{{0, 0, kWidth, kHeight}};
  const pm::gpi::TextTarget target{surface, clip};
  pm::gpi::Font& font = *pm::gpi::RealizeFace(
      pm::gpi::kDefaultFontFace,
      pm::gpi::Em64FromPointTenths(pm::gpi::kDefaultFontPoints * 10, pm::gpi::kDefaultFontResolution));
  const std::vector<Line> lines = DialogLines();
  pm::gpi::DrawTextColours colours;
  for (auto _ : state)
    for (const Line& line : lines)
      benchmark::DoNotOptimize(pm::gpi::DrawTextInRect(target, font, line.text, line.rect, line.flags, colours));
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(state.iterations() * kLines),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextEngineDialogLines)->Unit(benchmark::kMicrosecond);

void BM_WinDrawTextDialogLines(benchmark::State& state) {
  Canvas canvas;
  const std::vector<Line> lines = DialogLines();
  for (auto _ : state)
    for (const Line& line : lines) {
      RECTL rect = line.rect;
      benchmark::DoNotOptimize(WinDrawText(canvas.hps, -1, line.text, &rect, 0x000000, 0xCCCCCC, line.flags));
    }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(state.iterations() * kLines),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WinDrawTextDialogLines)->Unit(benchmark::kMicrosecond);

void BM_WinDrawTextQueryExtent(benchmark::State& state) {
  Canvas canvas;
  const std::vector<Line> lines = DialogLines();
  for (auto _ : state)
    for (const Line& line : lines) {
      RECTL rect = line.rect;
      benchmark::DoNotOptimize(WinDrawText(canvas.hps, -1, line.text, &rect, 0, 0, line.flags | DT_QUERYEXTENT));
    }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(state.iterations() * kLines),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WinDrawTextQueryExtent)->Unit(benchmark::kMicrosecond);

}  // namespace
