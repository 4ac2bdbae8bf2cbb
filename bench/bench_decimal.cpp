// The application's use of decimals: a short entry-field text parsed, turned into a 16-bit integer and
// destroyed.
#include <benchmark/benchmark.h>

#include "gui_decimal.h"

namespace {

void BM_DecEntryFieldToShort(benchmark::State& state) {
  const char* field = "12";
  for (auto _ : state) {
    GuiDecimal value;
    GuiDecFromText(&value, field);
    benchmark::DoNotOptimize(GuiDecToShort(&value));
    GuiDecDestroy(&value, GUI_DESTROY_DIGITS);
  }
}
BENCHMARK(BM_DecEntryFieldToShort);

}  // namespace
