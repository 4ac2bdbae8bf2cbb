// Text costs: 40 lines of dialog text (8-point system proportional face, mnemonics, two columns of
// alignment) drawn into a dialog-sized surface (830 x 340), reported per line. Once through the text
// engine alone and once through WinDrawText on a memory presentation space, both with warm glyph
// caches as in a running program; a third case measures the line layout that DT_QUERYEXTENT costs.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "gpi/font_cache.h"
#include "gpi/font_dialog_units.h"
#include "gpi/font_size.h"
#include "gpi/presentation_space.h"
#include "gpi/text_draw.h"
#include "pm_dev.h"
#include "pm_font.h"
#include "pm_gpi.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

constexpr LONG kWidth = 830, kHeight = 340;
constexpr int kLines = 40;

constexpr std::array<const char*, 8> kTexts = {
    "~Upcoming events:",         "12/24/99  Christmas Eve dinner with the family",
    "~Message:",                 "Remind me ~5 minutes before the event is due",
    "Start ~minimised",          "~OK",
    "Kestrova/2 - Version 1.0",  "Cancel",
};

// Line i: its text, rectangle (two columns of 20 lines, 17 pixels apart) and flags.
struct Line {
  const char* text;
  RECTL rect;
  ULONG flags;
};
std::vector<Line> DialogLines() {
  std::vector<Line> lines;
  for (int i = 0; i < kLines; ++i) {
    const LONG column = i / 20, row = i % 20;
    const RECTL rect{10 + column * 410, kHeight - 17 * (row + 1), 10 + column * 410 + 400, kHeight - 17 * row};
    const ULONG align = (i % 3 == 0) ? DT_LEFT : (i % 3 == 1) ? DT_CENTER : DT_RIGHT;
    lines.push_back({kTexts[static_cast<size_t>(i) % kTexts.size()], rect, align | DT_VCENTER | DT_MNEMONIC});
  }
  return lines;
}

void BM_TextEngineDialogLines(benchmark::State& state) {
  pm::screen::Surface surface(kWidth, kHeight, 0xCCCCCC);
  const std::vector<RECTL> clip{{0, 0, kWidth, kHeight}};
  const pm::gpi::TextTarget target{surface, clip};
  pm::gpi::Font& font = *pm::gpi::RealizeFace(
      pm::gpi::kDefaultFontFace, pm::gpi::Em64FromPointTenths(pm::gpi::kDefaultFontPoints * 10, pm::gpi::kDefaultFontResolution));
  const std::vector<Line> lines = DialogLines();
  pm::gpi::DrawTextColours colours;
  for (auto _ : state)
    for (const Line& line : lines)
      benchmark::DoNotOptimize(pm::gpi::DrawTextInRect(target, font, line.text, line.rect, line.flags, colours));
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kLines), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextEngineDialogLines)->Unit(benchmark::kMicrosecond);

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

void BM_WinDrawTextDialogLines(benchmark::State& state) {
  Canvas canvas;
  const std::vector<Line> lines = DialogLines();
  for (auto _ : state)
    for (const Line& line : lines) {
      RECTL rect = line.rect;
      benchmark::DoNotOptimize(WinDrawText(canvas.hps, -1, line.text, &rect, 0x000000, 0xCCCCCC, line.flags));
    }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kLines), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kLines), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WinDrawTextQueryExtent)->Unit(benchmark::kMicrosecond);

}  // namespace
