// The runtime's control references on a GUILISTBOX: a property get and a property set through the
// class procedure (target: 200 ns each), and 100,000 GuiListInsert calls sorted descending (target:
// 110 ms), beside the same insertions sent to the platform's list box directly.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "gui_application.h"
#include "gui_control.h"
#include "gui_control_classes.h"
#include "gui_list.h"
#include "gui_string.h"
#include "pm_controls.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

constexpr int kItems = 100000;

struct ListBox {
  pm::screen::HeadlessBackend backend;
  GuiControl list{};
  ListBox() {
    pm::PlatformStart(backend);
    GuiAppInitialize(GuiApp());
    GuiAppSetNames("Bench", "Bench");
    GuiRegisterListBox(GuiApp()->anchorBlock);
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, GUI_CLASS_LISTBOX, "", 0, 0, 0, 200, 300, 0, HWND_TOP, 1, nullptr, nullptr);
    list = GuiControl{"Listbox", 1, hwnd, hwnd, HWND_DESKTOP, nullptr, 0};
  }
  ~ListBox() {
    WinDestroyWindow(list.hwndFrame);
    GuiAppTerminate();
    pm::PlatformStop();
  }
};

// Texts in an order that is neither sorted nor reversed: a multiplicative walk over the numbers.
std::vector<GuiString> ItemTexts() {
  std::vector<GuiString> texts(kItems);
  for (int i = 0; i < kItems; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", static_cast<int>((static_cast<long long>(i) * 7919) % kItems));
    GuiStrFromText(&texts[i], text);
  }
  return texts;
}

void BM_GetPropertyOfListBox(benchmark::State& state) {
  ListBox box;
  for (auto _ : state) benchmark::DoNotOptimize(GuiGetProperty(&box.list, PROP_ITEM_COUNT));
}
BENCHMARK(BM_GetPropertyOfListBox)->Unit(benchmark::kNanosecond);

void BM_SetPropertyOfListBox(benchmark::State& state) {
  ListBox box;
  GuiString text{};
  GuiStrFromText(&text, "item");
  for (int i = 0; i < 50; ++i) GuiListInsert(&box.list, LIT_END, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  for (auto _ : state) benchmark::DoNotOptimize(GuiSetProperty(&box.list, PROP_TOP_INDEX, 10));
}
BENCHMARK(BM_SetPropertyOfListBox)->Unit(benchmark::kNanosecond);

void BM_ListInsertSortedDescending(benchmark::State& state) {
  ListBox box;
  std::vector<GuiString> texts = ItemTexts();
  for (auto _ : state) {
    for (const GuiString& text : texts) GuiListInsert(&box.list, LIT_SORTDESCENDING, &text);
    state.PauseTiming();
    if (GuiGetProperty(&box.list, PROP_ITEM_COUNT) != static_cast<int16_t>(kItems)) state.SkipWithError("items lost");
    GuiListDeleteAll(&box.list);
    state.ResumeTiming();
  }
  for (GuiString& text : texts) GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}
BENCHMARK(BM_ListInsertSortedDescending)->Unit(benchmark::kMillisecond);

// The platform's share: the same insertions as LM_INSERTITEM sent straight to the list box.
void BM_PlatformInsertSortedDescending(benchmark::State& state) {
  ListBox box;
  std::vector<GuiString> texts = ItemTexts();
  for (auto _ : state) {
    for (const GuiString& text : texts)
      WinSendMsg(box.list.hwndFrame, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTDESCENDING)),
                 MPFROMP(GuiStrText(&text)));
    state.PauseTiming();
    WinSendMsg(box.list.hwndFrame, LM_DELETEALL, MPVOID, MPVOID);
    state.ResumeTiming();
  }
  for (GuiString& text : texts) GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}
BENCHMARK(BM_PlatformInsertSortedDescending)->Unit(benchmark::kMillisecond);

}  // namespace
