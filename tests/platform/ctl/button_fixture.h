// Fixture of the button, static and scroll-bar tests: a visible owner window, filled in pale grey
// (0xCCCCCC), that may answer what its controls tell it (WM_CONTROL, WM_COMMAND, WM_HELP,
// WM_SYSCOMMAND, WM_VSCROLL, WM_HSCROLL), which the harness's recorder keeps; helpers to make
// controls, to give input and to read the screen.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "input_synthesis.h"
#include "owner_window_fixture.h"
#include "pm_controls.h"
#include "pm_dialog.h"

namespace pm::harness {

class ControlTest : public OwnerWindowTest {
 protected:
  struct Told {
    ULONG msg;
    USHORT id;
    USHORT code;  // the high 16 bits of mp1 (WM_CONTROL) or of mp2 (the scroll messages)
    uintptr_t mp1;
    uintptr_t mp2;
    bool operator==(const Told&) const = default;
  };

  static constexpr uint32_t kOwnerColour = 0xCCCCCC;

  void SetUp() override {
    OwnerWindowTest::SetUp();
    current_ = this;
    MakeOwner("ControlOwner", &OwnerProc, 400, 300);
  }
  void TearDown() override {
    current_ = nullptr;
    OwnerWindowTest::TearDown();
  }

  // Controls are stacked below their elder siblings, so z-order is creation order, as in a dialog.
  HWND Create(PCSZ windowClass, ULONG style, RECTL at, PCSZ text = "", ULONG id = 1, PVOID controlData = nullptr) {
    return WinCreateWindow(owner(), windowClass, text, WS_VISIBLE | style, at.xLeft, at.yBottom, at.xRight - at.xLeft,
                           at.yTop - at.yBottom, owner(), HWND_BOTTOM, id, controlData, nullptr);
  }

  // A point of `hwnd` on the screen.
  static POINTL OnScreen(HWND hwnd, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
    return p;
  }
  uint32_t PixelIn(HWND hwnd, LONG x, LONG y) {
    const POINTL p = OnScreen(hwnd, x, y);
    return backend().ScreenPixel(p.x, p.y);
  }
  static POINTL Centre(HWND hwnd) {
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    return OnScreen(hwnd, (r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2);
  }

  void Settle() { driver().RunUntilIdle(); }
  void Click(HWND hwnd) {
    InjectClick(backend(), Centre(hwnd), MouseButton::Left);
    Settle();
  }
  void Mouse(screen::InputEvent::Kind kind, POINTL at) {
    screen::InputEvent e;
    e.kind = kind;
    e.position = at;
    backend().Inject(e);
    Settle();
  }
  void Key(USHORT virtualKey, bool up) {
    screen::InputEvent e;
    e.kind = screen::InputEvent::Kind::Key;
    e.virtualKey = virtualKey;
    e.character = virtualKey == VK_SPACE ? ' ' : 0;
    e.scanCode = virtualKey == VK_SPACE ? 0x39 : 0;
    e.keyUp = up;
    backend().Inject(e);
    Settle();
  }

  // What the owner was told, in order, since the last Forget.
  std::vector<Told> told() const {
    std::vector<Told> told;
    for (const RecordedMessage& m : ownerMessages().messages())
      if (const std::optional<Told> t = ToldOf(m.msg, m.mp1, m.mp2)) told.push_back(*t);
    return told;
  }
  void Forget() { ownerMessages().Clear(); }
  // The notification codes (WM_CONTROL) or commands (scroll messages) among them.
  std::vector<USHORT> Codes(ULONG msg) const {
    std::vector<USHORT> codes;
    for (const Told& t : told())
      if (t.msg == msg) codes.push_back(t.code);
    return codes;
  }

  // How the owner answers what it is told; unset: 0.
  std::function<MRESULT(const Told&)> answer;

 private:
  // What a message to the owner tells it; none for the messages controls do not tell.
  static std::optional<Told> ToldOf(ULONG msg, uintptr_t raw1, uintptr_t raw2) {
    const auto mp1 = reinterpret_cast<MPARAM>(raw1);
    const auto mp2 = reinterpret_cast<MPARAM>(raw2);
    if (msg == WM_CONTROL) return Told{msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), raw1, raw2};
    if (msg == WM_COMMAND || msg == WM_HELP || msg == WM_SYSCOMMAND) return Told{msg, SHORT1FROMMP(mp1), 0, raw1, raw2};
    if (msg == WM_VSCROLL || msg == WM_HSCROLL) return Told{msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), raw1, raw2};
    return std::nullopt;
  }

  static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (current_) {
      const std::optional<Told> told = ToldOf(msg, reinterpret_cast<uintptr_t>(mp1), reinterpret_cast<uintptr_t>(mp2));
      if (told) return current_->answer ? current_->answer(*told) : nullptr;
    }
    if (msg == WM_PAINT) return PaintPaleGrey(hwnd);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  static inline ControlTest* current_ = nullptr;
};

inline uintptr_t Packed(USHORT lo, USHORT hi) { return reinterpret_cast<uintptr_t>(MPFROM2SHORT(lo, hi)); }

}  // namespace pm::harness
