// The list box with many items: inserting them one by one at their LIT_SORTDESCENDING place (in a
// shuffled order, so that every position is hit), deleting them one by one, and painting it. Each
// must grow no faster than n log n; painting costs the rows on show, whatever the count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "headless_platform.h"
#include "pm.h"

namespace {

MRESULT Client(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

struct Platform : bench::HeadlessPlatform {
  HWND client = 0;
  Platform() {
    WinRegisterClass(hab, "Client", Client, 0, 0);
    client = WinCreateWindow(HWND_DESKTOP, "Client", "", WS_VISIBLE, 0, 0, 400, 400, 0, HWND_TOP, 0, nullptr, nullptr);
  }
  HWND List() const {
    return WinCreateWindow(client, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 300, 300, client, HWND_TOP, 1, nullptr, nullptr);
  }
};

// The numbers are shuffled before the texts are made, so that the texts lie in memory in the order
// they are inserted, as lines formatted one by one for a list do: reading them costs the same at
// every count, and the timings show the list box's own costs.
std::vector<std::string> ShuffledTexts(int64_t count) {
  std::vector<int64_t> numbers(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i;
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(42));
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  char text[32];
  for (const int64_t number : numbers) {
    std::snprintf(text, sizeof text, "Reminder %07lld", static_cast<long long>(number));
    texts.emplace_back(text);
  }
  return texts;
}

void InsertSorted(HWND list, const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTDESCENDING)), MPFROMP(text.c_str()));
}

// Times `work` on a fresh list box per iteration, empty or already `filled` with the texts; making,
// filling and destroying the list are not timed.
template <typename Work>
void TimeOnFreshList(benchmark::State& state, bool filled, Work work) {
  Platform platform;
  const auto texts = ShuffledTexts(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const HWND list = platform.List();
    if (filled) InsertSorted(list, texts);
    state.ResumeTiming();
    work(list, texts);
    state.PauseTiming();
    WinDestroyWindow(list);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListBoxSortedInsert(benchmark::State& state) {
  TimeOnFreshList(state, false, [](HWND list, const auto& texts) { InsertSorted(list, texts); });
}
BENCHMARK(BM_ListBoxSortedInsert)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_ListBoxDeleteOneByOne(benchmark::State& state) {
  TimeOnFreshList(state, true, [](HWND list, const auto& texts) {
    for (size_t i = 0; i < texts.size(); ++i) WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), MPVOID);
  });
}
BENCHMARK(BM_ListBoxDeleteOneByOne)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_ListBoxDeleteAll(benchmark::State& state) {
  TimeOnFreshList(state, true, [](HWND list, const auto&) { WinSendMsg(list, LM_DELETEALL, MPVOID, MPVOID); });
}
BENCHMARK(BM_ListBoxDeleteAll)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A whole repaint, scrolled to the middle of the list.
void BM_ListBoxPaint(benchmark::State& state) {
  Platform platform;
  const HWND list = platform.List();
  InsertSorted(list, ShuffledTexts(state.range(0)));
  const auto middle = static_cast<USHORT>(std::min<int64_t>(state.range(0) / 2, 30'000));
  WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(middle), MPVOID);
  for (auto _ : state) {
    WinInvalidateRect(list, nullptr, FALSE);
    WinSendMsg(list, WM_PAINT, MPVOID, MPVOID);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListBoxPaint)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::o1);

}  // namespace
