// GuiString costs on list-line sized texts: joining texts, and number texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "gui_string.h"

namespace {

const std::string kHead = "12/25/26 - ";
const std::string kEventText = std::string("Mother's birthday - call before noon") + std::string(45, ' ');
const std::string kListLine = kHead + kEventText;  // 92 characters

void BM_Concat(benchmark::State& state, const std::string& first, const std::string& second) {
  GuiString a, b;
  GuiStrFromText(&a, first.c_str());
  GuiStrFromText(&b, second.c_str());
  for (auto _ : state) {
    GuiString joined;
    GuiStrConcat(&joined, &a, &b);
    benchmark::DoNotOptimize(joined.text);
    GuiStrDestroy(&joined, GUI_DESTROY_TEXT);
  }
  GuiStrDestroy(&a, GUI_DESTROY_TEXT);
  GuiStrDestroy(&b, GUI_DESTROY_TEXT);
}
// A list line made from its date head and the 81-character event text.
BENCHMARK_CAPTURE(BM_Concat, head_and_event_text, kHead, kEventText);
// Two whole list lines of 92 characters each.
BENCHMARK_CAPTURE(BM_Concat, two_list_lines, kListLine, kListLine);

// A changing value keeps the formatting honest; the step walks through values of every length.
template <typename Integer>
void BM_FromNumber(benchmark::State& state) {
  Integer value = static_cast<Integer>(-1);
  for (auto _ : state) {
    GuiString text;
    GuiStrFromNumber(&text, value);
    benchmark::DoNotOptimize(text.text);
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
    value = static_cast<Integer>(static_cast<uint32_t>(value) * 3u + 7u);  // wraps, no overflow
  }
}
BENCHMARK_TEMPLATE(BM_FromNumber, int16_t);
BENCHMARK_TEMPLATE(BM_FromNumber, int32_t);

void BM_FromReal(benchmark::State& state) {
  double value = 1234.5;
  for (auto _ : state) {
    GuiString text;
    GuiStrFromReal(&text, value);
    benchmark::DoNotOptimize(text.text);
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
    value += 0.37;
  }
}
BENCHMARK(BM_FromReal);

}  // namespace
