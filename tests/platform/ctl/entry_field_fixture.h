// Fixture of the edit-control tests: a visible owner window whose WM_CONTROL notifications the
// harness's recorder keeps and which may answer them, and helpers to make and read controls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "owner_window_fixture.h"
#include "pm_controls.h"

namespace pm::harness {

class EditControlTest : public OwnerWindowTest {
 protected:
  void SetUp() override {
    OwnerWindowTest::SetUp();
    current_ = this;
    MakeOwner("EditOwner", &OwnerProc, 400, 240);
  }
  void TearDown() override {
    current_ = nullptr;
    OwnerWindowTest::TearDown();
  }

  HWND Create(PCSZ windowClass, ULONG style, RECTL at, PCSZ text = "", PVOID controlData = nullptr, ULONG id = 1) {
    return WinCreateWindow(owner(), windowClass, text, WS_VISIBLE | style, at.xLeft, at.yBottom, at.xRight - at.xLeft,
                           at.yTop - at.yBottom, owner(), HWND_TOP, id, controlData, nullptr);
  }

  static std::string TextOf(HWND hwnd) {
    char buffer[512] = {};
    WinQueryWindowText(hwnd, sizeof buffer, buffer);
    return buffer;
  }

  // The codes the owner was told of by control `id`, in order.
  std::vector<USHORT> Codes(USHORT id = 1) const { return ownerMessages().NotificationCodes(id); }
  void ClearNotifications() { ownerMessages().Clear(); }

  // A point in `hwnd`'s coordinates as a screen pixel.
  uint32_t PixelIn(HWND hwnd, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
    return backend().ScreenPixel(p.x, p.y);
  }

  // How the owner answers a notification; unset: 0.
  std::function<MRESULT(USHORT code, HWND control)> answer;

 private:
  static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && current_ && current_->answer) return current_->answer(SHORT2FROMMP(mp1), HWNDFROMMP(mp2));
    if (msg == WM_PAINT) return PaintPaleGrey(hwnd);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  static inline EditControlTest* current_ = nullptr;
};

}  // namespace pm::harness
