// The fixture of the whole-program scenarios: a fresh headless platform that the program's own body
// (RunKestrova2) joins, in a scratch current directory holding the data file, on a fixed date. The
// scripted driver starts when the program first waits for input, on the program's own queue.
//
//   WriteDataFile({MakeEvent(kTodayMonth, kTodayDay, kTodayYear, 0, "Dentist", 1)});
//   const int exitCode = RunProgram({"startup"}, [&](ScriptDriver& driver) {
//     driver.WaitUntil(FocusOn(MainControl(MAIN_ANIMATED_BUTTON))).Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
//   });
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "about_dialog.h"
#include "app_test_support.h"
#include "bare_platform_test.h"
#include "configure_dialog.h"
#include "event_file.h"
#include "gui_application.h"
#include "main_window.h"
#include "program_entry.h"

namespace kestrova::test {

// The scenarios' today, 17 June 2026: far from the year's end, so lead days never reach into the next year.
inline constexpr int16_t kTodayMonth = 6, kTodayDay = 17, kTodayYear = 26;

class ProgramTest : public pm::harness::BarePlatformTest {
 protected:
  using Script = std::function<void(pm::harness::ScriptDriver&)>;

  void SetUp() override {
    BarePlatformTest::SetUp();
    scratch_.emplace();
    // The window definitions are process-wide: each test's program starts from a fresh one.
    MainWindowDef = {};
    AboutWindowDef = {};
    ConfigureWindowDef = {};
  }
  void TearDown() override {
    scratch_.reset();
    BarePlatformTest::TearDown();
  }

  static void WriteDataFile(const std::vector<EventRecord>& records) { ASSERT_EQ(WriteEvents(records), 0); }

  // Runs the program with `arguments` after its name; `script` is written on the program's queue the
  // first time the program waits for input. Fails the test if steps are left when it returns.
  int RunProgram(std::vector<std::string> arguments, Script script = {}) {
    arguments.insert(arguments.begin(), "kestrova2");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    backend().SetIdleHandler([this, script] {
      // The driver installs its own idle handler, which ends this lambda's life: keep what it needs.
      ProgramTest* self = this;
      const Script steps = script;
      pm::harness::ScriptDriver& driver = self->StartDriver(GuiApp()->anchorBlock, GuiApp()->messageQueue);
      if (steps) steps(driver);
      self->driverStarted_ = true;
      return true;
    });
    const int exitCode = RunKestrova2(static_cast<int>(arguments.size()), argv.data());
    if (driverStarted_) {
      EXPECT_TRUE(driver().ScriptFinished()) << "the program ended before its script";
    }
    return exitCode;
  }

  // The centre of a dialog's control, found when the step runs (the dialog may not exist before).
  static pm::harness::Target CentreOfControl(const GuiWindowDef& dialog, USHORT id, std::string name) {
    return {std::move(name), [&dialog, id]() -> std::optional<POINTL> {
              const HWND control = WinWindowFromID(dialog.hwndClient, id);
              RECTL rect{};
              if (!control || !WinQueryWindowRect(control, &rect)) return std::nullopt;
              POINTL centre{(rect.xLeft + rect.xRight) / 2, (rect.yBottom + rect.yTop) / 2};
              WinMapWindowPoints(control, HWND_DESKTOP, &centre, 1);
              return centre;
            }};
  }

  static pm::harness::Condition FocusOn(HWND hwnd, std::string name) {
    return pm::harness::Satisfied("the focus on " + name, [hwnd] { return WinQueryFocus(HWND_DESKTOP) == hwnd; });
  }

  static pm::harness::Condition Loaded(const GuiWindowDef& window, std::string name) {
    return pm::harness::Satisfied(name + " shown",
                                  [&window] { return window.hwndFrame != 0 && WinIsWindowVisible(window.hwndFrame); });
  }
  static pm::harness::Condition Gone(const GuiWindowDef& window, std::string name) {
    return pm::harness::Satisfied(name + " gone", [&window] { return window.hwndFrame == 0; });
  }

  FixedToday today_{2000 + kTodayYear, kTodayMonth, kTodayDay};

 private:
  std::optional<ScratchDirectory> scratch_;
  bool driverStarted_ = false;
};

// The main window's control `id`, once loaded.
inline HWND MainControl(USHORT id) { return WinWindowFromID(MainWindowDef.hwndClient, id); }

// The frame's rectangle on the screen, in pixels.
inline SWP WindowPos(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

}  // namespace kestrova::test
