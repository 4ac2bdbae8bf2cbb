// Fixture of the runtime tests that need the application object: a bare headless platform that
// GuiAppInitialize joins, named "Kestrov2" / "Kestrova2", with the scripted driver on its queue, and
// a probe window class whose procedure a test can answer for.
#pragma once
#include <functional>
#include <optional>

#include "bare_platform_test.h"
#include "gui_application.h"
#include "pm_win.h"

namespace kestrova::test {

class RuntimeAppTest : public pm::harness::BarePlatformTest {
 protected:
  // A test's handler sees every message to probe windows first; returning a value answers it.
  using Handler = std::function<std::optional<MRESULT>(HWND, ULONG, MPARAM, MPARAM)>;

  void SetUp() override {
    BarePlatformTest::SetUp();
    current_ = this;
    GuiAppInitialize(GuiApp());
    GuiAppSetNames("Kestrov2", "Kestrova2");
    StartDriver(app().anchorBlock, app().messageQueue);
    ASSERT_TRUE(WinRegisterClass(app().anchorBlock, "Probe", &ProbeProc, 0, 0));
  }
  void TearDown() override {
    current_ = nullptr;
    BarePlatformTest::TearDown();
  }

  static GuiApplication& app() { return *GuiApp(); }

  HWND CreateProbe(ULONG style = WS_VISIBLE) {
    return WinCreateWindow(HWND_DESKTOP, "Probe", "", style, 10, 10, 100, 60, 0, HWND_TOP, 0, nullptr, nullptr);
  }
  void OnMessage(Handler handler) { handler_ = std::move(handler); }

 private:
  static MRESULT ProbeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (current_ && current_->handler_) {
      if (auto answer = current_->handler_(hwnd, msg, mp1, mp2)) return *answer;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  static inline RuntimeAppTest* current_ = nullptr;
  Handler handler_;
};

}  // namespace kestrova::test
