// Fixture of the edit-control tests: a visible owner window whose WM_CONTROL notifications the
// harness's recorder keeps and which may answer them, and helpers to make and read controls.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "platform_test.h"
#include "pm_controls.h"
#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::harness {

class EditControlTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    current_ = this;
    ASSERT_TRUE(WinRegisterClass(hab(), "EditOwner", &OwnerProc, 0, 0));
    owner_ = WinCreateWindow(HWND_DESKTOP, "EditOwner", "", WS_VISIBLE | WS_CLIPCHILDREN, kOwnerX, kOwnerY, 400,
                             240, 0, HWND_TOP, 99, nullptr, nullptr);
    ASSERT_NE(owner_, 0u);
    recorder_ = std::make_unique<MessageRecorder>();
    recorder_->Watch(owner_);
  }
  void TearDown() override {
    recorder_.reset();
    current_ = nullptr;
    PlatformTest::TearDown();
  }

  HWND Create(PCSZ windowClass, ULONG style, RECTL at, PCSZ text = "", PVOID controlData = nullptr, ULONG id = 1) {
    return WinCreateWindow(owner_, windowClass, text, WS_VISIBLE | style, at.xLeft, at.yBottom, at.xRight - at.xLeft,
                           at.yTop - at.yBottom, owner_, HWND_TOP, id, controlData, nullptr);
  }

  static std::string TextOf(HWND hwnd) {
    char buffer[512] = {};
    WinQueryWindowText(hwnd, sizeof buffer, buffer);
    return buffer;
  }

  // The codes the owner was told of by control `id`, in order.
  std::vector<USHORT> Codes(USHORT id = 1) const { return recorder_->NotificationCodes(id); }
  void ClearNotifications() { recorder_->Clear(); }

  // A point in `hwnd`'s coordinates as a screen pixel.
  uint32_t PixelIn(HWND hwnd, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
    return backend().ScreenPixel(p.x, p.y);
  }

  HWND owner() const { return owner_; }
  // How the owner answers a notification; unset: 0.
  std::function<MRESULT(USHORT code, HWND control)> answer;

  static constexpr LONG kOwnerX = 100;
  static constexpr LONG kOwnerY = 100;

 private:
  static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && current_ && current_->answer) return current_->answer(SHORT2FROMMP(mp1), HWNDFROMMP(mp2));
    if (msg == WM_PAINT) {
      RECTL rect{};
      const HPS hps = WinBeginPaint(hwnd, 0, &rect);
      WinFillRect(hps, &rect, CLR_PALEGRAY);
      WinEndPaint(hps);
      return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  static inline EditControlTest* current_ = nullptr;
  HWND owner_ = 0;
  std::unique_ptr<MessageRecorder> recorder_;  // the owner's messages
};

}  // namespace pm::harness
