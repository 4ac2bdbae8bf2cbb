// The program left running: the main window with its animated button stepping every 100 ms for hours
// of virtual time, then the Configure dialog opened and closed again and again. The heap in use at
// the end must equal the heap after the first minute. The short form runs in CTest, the day-long one
// under `make soak`.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>

#include "app_test_support.h"
#include "configure_dialog.h"
#include "event_file.h"
#include "gui_application.h"
#include "gui_window.h"
#include "heap_in_use.h"
#include "kestrov2_ids.h"
#include "main_window.h"
#include "pm.h"
#include "program_entry.h"
#include "script_driver.h"
#include "soak.h"
#include "startup_mode.h"
#include "win/platform_instance.h"

namespace kestrova::test {
namespace {

constexpr uint64_t kMinute = 60'000;
constexpr uint64_t kHour = 60 * kMinute;
constexpr uint64_t kAnimationInterval = 100;

// The harness's headless screen keeps a log of every presentation and the last image of every
// top-level window ever shown, for tests that look at them; a day of animation and a thousand
// dialogs would pile them up. This one keeps nothing, so the heap is the program's and the platform's.
class ForgetfulScreen : public pm::screen::HeadlessBackend {
 public:
  void Present(HWND, const pm::screen::Surface&, const RECTL&) override {}
};

// Counts the animated button's timer messages on their way to its own procedure.
PFNWP buttonProcedure = nullptr;
uint64_t animationTicks = 0;
MRESULT CountingButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER) ++animationTicks;
  return buttonProcedure(hwnd, msg, mp1, mp2);
}

class LongRunTest : public testing::Test {
 protected:
  void SetUp() override {
    pm::PlatformStart(screen_);
    GuiAppInitialize(GuiApp());
    GuiAppSetNames("Kestrov2", "Kestrova2");
    RegisterWindowClasses();
    currentYear = 26;
    driver_.emplace(screen_, GuiApp()->anchorBlock, GuiApp()->messageQueue);
  }
  void TearDown() override {
    driver_.reset();
    pm::PlatformStop();
  }

  // The script grows as it goes, so that the driver holds no more steps at the second reading of the
  // heap than at the first: each phase ends in the same reading step, which writes the next phase.
  // The first minute holds one opening of Configure, which fills the caches it fills once (the glyphs
  // of its fonts); the second reading follows the rest of the run and the other openings.
  void ReadHeapThenGoOn() {
    driver_->Do("heap", [this] {
      heap_[readings_++] = HeapInUse();
      GoOn();
    });
  }

  void GoOn() {
    if (readings_ == 1) {
      driver_->Advance(runTime_ - (screen_.Now() - start_));
      OpenAndCloseConfigure();
    } else {
      driver_->Do("close the main window", [] { WinPostMsg(MainWindowDef.hwndClient, WM_CLOSE, MPVOID, MPVOID); });
    }
  }

  void OpenAndCloseConfigure() {
    driver_->Do("open Configure", [this] {
      ++openings_;
      driver_->PressCharacter('c', pm::screen::ModAlt)
          .WaitForWindow("Configure Kestrova/2")
          .WaitForQueueIdle()
          .Click(pm::harness::WindowWithText("Abort Changes"))
          .WaitUntil(pm::harness::Satisfied("the dialog closed", [] { return ConfigureWindowDef.hwndFrame == 0; }));
      if (openings_ == 1) {
        driver_->Advance(kMinute - (screen_.Now() - start_));
        ReadHeapThenGoOn();
      } else if (openings_ < openingsWanted_) {
        OpenAndCloseConfigure();
      } else {
        ReadHeapThenGoOn();
      }
    });
  }

  ScratchDirectory scratch_;
  ForgetfulScreen screen_;
  std::optional<pm::harness::ScriptDriver> driver_;
  const uint64_t runTime_ = SoakRun() ? 24 * kHour : kHour;
  const int openingsWanted_ = SoakRun() ? 1000 : 50;
  uint64_t start_ = 0;
  int openings_ = 0;
  std::array<std::size_t, 2> heap_{};
  int readings_ = 0;
};

TEST_F(LongRunTest, TheHeapAfterTheRunAndTheOpeningsIsTheHeapAfterTheFirstMinute) {
  FixedToday today(2026, 12, 21);
  WriteBytes(DATA_FILE_NAME, Encoded({MakeEvent(12, 25, 0, 7, "Christmas", 1), MakeEvent(3, 14, 0, 7, "Dentist")}));
  GuiDefineWindow(&MainWindowDef, WIN_MAIN, "Frame", MainWindowProc, 0);
  ASSERT_TRUE(GuiLoadWindow(&MainWindowDef, GuiDesktopDef()));
  buttonProcedure =
      WinSubclassWindow(WinWindowFromID(MainWindowDef.hwndClient, MAIN_ANIMATED_BUTTON), CountingButtonProc);
  ASSERT_NE(buttonProcedure, nullptr);
  animationTicks = 0;
  start_ = screen_.Now();
  driver_->WaitForWindow("Kestrova/2");
  OpenAndCloseConfigure();
  driver_->Run([] { GuiProcessWindow(&MainWindowDef); });
  GuiDestroyWindow(&MainWindowDef);

  const uint64_t ran = screen_.Now() - start_;
  std::printf(
      "%.2f hours of virtual time, %llu animation steps, %d openings of Configure; heap after the first "
      "minute %zu bytes, at the end %zu bytes\n",
      static_cast<double>(ran) / kHour, static_cast<unsigned long long>(animationTicks), openings_, heap_[0], heap_[1]);
  RecordProperty("heap_first_minute", static_cast<int>(heap_[0]));
  RecordProperty("heap_end", static_cast<int>(heap_[1]));
  EXPECT_EQ(readings_, 2);
  EXPECT_EQ(openings_, openingsWanted_);
  EXPECT_GE(ran, runTime_);
  // The button steps on every tick of the day: the dialogs' few seconds are the only ticks missing.
  EXPECT_GE(animationTicks, runTime_ / kAnimationInterval);
  EXPECT_EQ(heap_[1], heap_[0]);
}

}  // namespace
}  // namespace kestrova::test
