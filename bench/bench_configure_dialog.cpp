// The Configure dialog over a data file of 100,000 events: from the main window's Configure command
// to the dialog shown and idle (target: 300 ms), and Re-Sort List (target: 300 ms). The list holds at
// most CONFIGURE_LIST_CAPACITY events (16-bit item indexes); the rest are kept aside unchanged, so
// both figures are for a full list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "configure_dialog.h"
#include "event_file.h"
#include "gui_application.h"
#include "gui_window.h"
#include "kestrov2_ids.h"
#include "main_window.h"
#include "pm.h"
#include "program_entry.h"
#include "screen/headless_backend.h"
#include "startup_mode.h"
#include "win/platform_instance.h"

namespace {

constexpr int kEvents = 100'000;

// Events of every date and many texts, in no order: loading sorts every one of them in.
std::vector<EventRecord> ShuffledEvents() {
  std::mt19937 random(42);
  std::vector<EventRecord> events(kEvents);
  for (int i = 0; i < kEvents; ++i) {
    EventRecord& event = events[static_cast<size_t>(i)];
    event.leadDays = 7;
    event.sound = 1;
    event.day = static_cast<int16_t>(random() % 31 + 1);
    event.month = static_cast<int16_t>(random() % 12 + 1);
    event.year = static_cast<int16_t>(random() % 3 == 0 ? 0 : random() % 99 + 1);
    char text[EVENT_TEXT_SIZE + 1];
    std::snprintf(text, sizeof text, "Reminder number %06d", i);
    std::fill(std::begin(event.text), std::end(event.text), ' ');
    std::copy_n(text, std::char_traits<char>::length(text), event.text);
  }
  std::shuffle(events.begin(), events.end(), random);
  return events;
}

// The program's windows on the headless screen, the main window loaded, in a directory whose data
// file holds the events.
struct Program {
  pm::screen::HeadlessBackend backend;
  std::filesystem::path directory;
  Program() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    std::filesystem::current_path(directory);
    if (WriteEvents(ShuffledEvents()) != 0) std::abort();
    pm::PlatformStart(backend);
    GuiAppInitialize(GuiApp());
    GuiAppSetNames("Kestrov2", "Kestrova2");
    RegisterWindowClasses();
    currentYear = 26;
    GuiDefineWindow(&MainWindowDef, WIN_MAIN, "Frame", MainWindowProc, 0);
    if (!GuiLoadWindow(&MainWindowDef, GuiDesktopDef())) std::abort();
  }
  ~Program() {
    GuiDestroyWindow(&MainWindowDef);
    GuiAppTerminate();
    pm::PlatformStop();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(directory);
  }
};

int16_t ListCount(ULONG id) {
  return static_cast<int16_t>(
      LONGFROMMR(WinSendMsg(WinWindowFromID(ConfigureWindowDef.hwndFrame, id), LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
}

// The menu command runs the dialog modally; its loop's first wait for input, with everything loaded
// and painted, ends the timing and abandons the dialog.
void BM_ConfigureCommandToDialogIdle(benchmark::State& state) {
  Program program;
  using Clock = std::chrono::steady_clock;
  Clock::time_point start, idle;
  int16_t listed = 0;
  program.backend.SetIdleHandler([&] {
    if (!ConfigureWindowDef.hwndFrame) return false;
    idle = Clock::now();
    listed = ListCount(CONFIGURE_EVENT_LIST);
    WinPostMsg(ConfigureWindowDef.hwndFrame, WM_COMMAND, MPFROMSHORT(CONFIGURE_ABORT), MPVOID);
    return true;
  });
  for (auto _ : state) {
    start = Clock::now();
    WinSendMsg(MainWindowDef.hwndClient, WM_COMMAND, MPFROMSHORT(CMD_CONFIGURE), MPVOID);
    state.SetIterationTime(std::chrono::duration<double>(idle - start).count());
  }
  if (listed != CONFIGURE_LIST_CAPACITY) state.SkipWithError("the list was not filled");
  state.counters["listed"] = listed;
}
BENCHMARK(BM_ConfigureCommandToDialogIdle)->UseManualTime()->Unit(benchmark::kMillisecond);

// Re-Sort List of a full list in no order: before each run the items are put back in a shuffled
// order with their own record copies (not timed).
void BM_ResortList(benchmark::State& state) {
  Program program;
  GuiDefineWindow(&ConfigureWindowDef, WIN_CONFIGURE, "Dialog", ConfigureDialogProc, 0);
  if (!GuiLoadWindow(&ConfigureWindowDef, &MainWindowDef)) std::abort();
  const HWND list = WinWindowFromID(ConfigureWindowDef.hwndFrame, CONFIGURE_EVENT_LIST);
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    const int16_t count = ListCount(CONFIGURE_EVENT_LIST);
    std::vector<std::pair<std::string, MRESULT>> items;
    for (int16_t i = 0; i < count; ++i) {
      char text[128] = {};
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof text), MPFROMP(text));
      items.emplace_back(text, WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(i)), MPVOID));
    }
    std::shuffle(items.begin(), items.end(), random);
    WinSendMsg(list, LM_DELETEALL, MPVOID, MPVOID);
    for (int16_t i = 0; i < count; ++i) {
      const auto& [text, handle] = items[static_cast<size_t>(i)];
      WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(text.c_str()));
      WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(i)), MPFROMP(handle));
    }
    state.ResumeTiming();
    WinSendMsg(ConfigureWindowDef.hwndFrame, WM_COMMAND, MPFROMSHORT(CONFIGURE_RESORT), MPVOID);
  }
  if (ListCount(CONFIGURE_EVENT_LIST) != CONFIGURE_LIST_CAPACITY ||
      ListCount(CONFIGURE_SORT_LIST) != CONFIGURE_LIST_CAPACITY)
    state.SkipWithError("the lists lost items");
  state.counters["items"] = ListCount(CONFIGURE_EVENT_LIST);
  GuiDestroyWindow(&ConfigureWindowDef);
}
BENCHMARK(BM_ResortList)->Unit(benchmark::kMillisecond);

}  // namespace
