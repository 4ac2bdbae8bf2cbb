// Shared fixture of the window-manager conformance tests: a probe class whose procedure passes
// everything to WinDefWindowProc unless a test installs a handler, plus a message recorder.
#pragma once
#include <functional>
#include <optional>

#include "message_recorder.h"
#include "platform_test.h"
#include "pm_win.h"

namespace pm::harness {

class WindowManagerTest : public PlatformTest {
 protected:
  // A test's handler sees every message to probe windows first; returning a value answers it.
  using Handler = std::function<std::optional<MRESULT>(HWND, ULONG, MPARAM, MPARAM)>;

  void SetUp() override {
    PlatformTest::SetUp();
    current_ = this;
    ASSERT_TRUE(WinRegisterClass(hab(), "Probe", &ProbeProc, 0, 16));
  }
  void TearDown() override {
    current_ = nullptr;
    PlatformTest::TearDown();
  }

  HWND Create(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE, ULONG id = 0, HWND owner = 0) {
    return WinCreateWindow(parent, "Probe", "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr, nullptr);
  }

  void OnMessage(Handler handler) { handler_ = std::move(handler); }

  static MRESULT ProbeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (current_ && current_->handler_) {
      if (auto answer = current_->handler_(hwnd, msg, mp1, mp2)) return *answer;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

 private:
  static inline WindowManagerTest* current_ = nullptr;
  Handler handler_;
};

inline uintptr_t Shorts(USHORT lo, USHORT hi) { return reinterpret_cast<uintptr_t>(MPFROM2SHORT(lo, hi)); }

}  // namespace pm::harness
