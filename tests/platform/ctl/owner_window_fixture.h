// The owner window of the control tests: a visible window at (100, 100) that controls are made in
// and report to, whose messages the harness's recorder keeps.
#pragma once
#include <memory>

#include "message_recorder.h"
#include "platform_test.h"
#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::harness {

class OwnerWindowTest : public PlatformTest {
 protected:
  static constexpr LONG kOwnerX = 100;
  static constexpr LONG kOwnerY = 100;

  // Registers `className` with `procedure` and makes the owner `cx` by `cy`; from SetUp.
  void MakeOwner(PCSZ className, PFNWP procedure, LONG cx, LONG cy) {
    ASSERT_TRUE(WinRegisterClass(hab(), className, procedure, 0, 0));
    owner_ = WinCreateWindow(HWND_DESKTOP, className, "", WS_VISIBLE | WS_CLIPCHILDREN, kOwnerX, kOwnerY, cx, cy, 0,
                             HWND_TOP, 99, nullptr, nullptr);
    ASSERT_NE(owner_, 0u);
    ownerMessages_ = std::make_unique<MessageRecorder>();
    ownerMessages_->Watch(owner_);
  }
  void TearDown() override {
    ownerMessages_.reset();
    PlatformTest::TearDown();
  }

  HWND owner() const { return owner_; }
  const MessageRecorder& ownerMessages() const { return *ownerMessages_; }
  MessageRecorder& ownerMessages() { return *ownerMessages_; }

  // An owner procedure's WM_PAINT: the owner in pale grey (0xCCCCCC).
  static MRESULT PaintPaleGrey(HWND hwnd) {
    RECTL rect{};
    const HPS hps = WinBeginPaint(hwnd, 0, &rect);
    WinFillRect(hps, &rect, CLR_PALEGRAY);
    WinEndPaint(hps);
    return nullptr;
  }

 private:
  HWND owner_ = 0;
  std::unique_ptr<MessageRecorder> ownerMessages_;
};

}  // namespace pm::harness
