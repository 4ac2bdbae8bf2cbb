// The headless screen: a virtual screen of fixed size, a virtual clock, an input queue that tests
// fill, a log of the tones asked for, and a composed screen image that can be saved as PNG.
//
// Nothing here waits for real. WaitForInput works in this order:
//   1. input pending                        -> return at once;
//   2. the idle handler did something       -> return (it injected input, advanced time, posted...);
//   3. a deadline was given                 -> advance the virtual clock to it and return;
//   4. otherwise the caller is stuck        -> report it through the stuck handler and return.
// The idle handler may be entered again from a modal loop that it started itself.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_backend.h"
#include "screen/surface.h"

namespace pm::screen {

// A clock that moves only when told to. It never goes backwards.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(uint64_t start) : now_(start) {}
  uint64_t NowMilliseconds() const override { return now_; }
  void AdvanceTo(uint64_t milliseconds) {
    if (milliseconds > now_) now_ = milliseconds;
  }
  void AdvanceBy(uint64_t milliseconds) { now_ += milliseconds; }

 private:
  uint64_t now_;
};

class HeadlessBackend : public ScreenBackend {
 public:
  static constexpr LONG kScreenWidth = 1024;
  static constexpr LONG kScreenHeight = 768;
  static constexpr LONG kFontResolution = 96;
  // The virtual clock starts here, not at 0, so that "time 0" never looks like a real moment.
  static constexpr uint64_t kClockStart = 1'000'000;
  // Screen pixels that no window covers.
  static constexpr uint32_t kDesktopColour = 0x00008080;
  // Pixels of a window that it has never presented.
  static constexpr uint32_t kUnpresentedColour = 0x00000000;

  struct Tone {
    ULONG frequency;
    ULONG durationMilliseconds;
    uint64_t startedAt;  // virtual time when the tone began
  };

  struct Presentation {
    HWND window;
    RECTL dirty;  // window coordinates, clipped to the surface
  };

  HeadlessBackend();

  // ---- ScreenBackend ----
  Clock& clock() override { return clock_; }
  SIZEL ScreenSize() const override { return screenSize_; }
  LONG FontResolution() const override { return fontResolution_; }
  LONG ColourBits() const override { return colourBits_; }
  bool DesktopIconifies() const override { return desktopIconifies_; }
  void SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) override;
  void Present(HWND window, const Surface& surface, const RECTL& dirty) override;
  bool NextInput(InputEvent& event) override;
  void WaitForInput(std::optional<uint64_t> deadlineMilliseconds) override;
  POINTL PointerPosition() const override { return pointer_; }
  void Beep(ULONG frequency, ULONG durationMilliseconds) override;
  void Sleep(ULONG durationMilliseconds) override { clock_.AdvanceBy(durationMilliseconds); }
  void SetPointer(const PointerImage* image) override;

  // ---- Time ----
  uint64_t Now() const { return clock_.NowMilliseconds(); }
  void AdvanceTo(uint64_t milliseconds) { clock_.AdvanceTo(milliseconds); }
  void AdvanceBy(uint64_t milliseconds) { clock_.AdvanceBy(milliseconds); }

  // ---- Input ----
  // Queues an event behind the pending ones. Pointer events move the pointer when they are taken.
  void Inject(const InputEvent& event);
  // Queues text as the desktop's input method types it (UTF-8), the way the sdl screen takes it:
  // code page 437 characters, with the warning alarm for those the code page lacks.
  void InjectText(std::string_view utf8);
  size_t PendingInputCount() const { return input_.size(); }

  // Called when WaitForInput finds no input; returns false when it had nothing to do.
  void SetIdleHandler(std::function<bool()> handler) { idleHandler_ = std::move(handler); }
  // While the idle handler runs: the deadline of the WaitForInput that called it (a due timer),
  // so that a handler letting time pass can stop there. Nothing otherwise.
  std::optional<uint64_t> WaitingDeadline() const { return waitingDeadline_; }
  // Called when WaitForInput has no input, no idle work and no deadline. Without a handler the
  // process ends with a message on standard error (a hang is never an option). The handler is also
  // bypassed, ending the process, when it has been called kStuckLimit times in a row without any
  // progress in between: the loop it should have ended did not end.
  void SetStuckHandler(std::function<void()> handler) { stuckHandler_ = std::move(handler); }
  static constexpr int kStuckLimit = 1000;

  // ---- Sound ----
  const std::vector<Tone>& Tones() const { return tones_; }
  // Called as each tone begins, for tests of what the screen shows while it plays.
  void SetToneObserver(std::function<void(const Tone&)> observer) { toneObserver_ = std::move(observer); }
  void ClearTones() { tones_.clear(); }

  // ---- Pointer ----
  // The shape last given to SetPointer; nothing while the pointer is hidden or was never set.
  const std::optional<PointerImage>& CurrentPointer() const { return pointerImage_; }
  size_t PointerChanges() const { return pointerChanges_; }  // SetPointer calls so far

  // ---- Screen ----
  // The screen's colour depth from now on (24 until set): 24, 16, 15, 8 or 4 bits per pel. Only the
  // colour queries change (GpiQueryNearestColor, DevQueryCaps); surfaces keep 24-bit pixels.
  void SetColourBits(LONG bits) { colourBits_ = bits; }
  // The screen's size and font resolution (kScreenWidth x kScreenHeight at kFontResolution until
  // set). Set them before anything is laid out: fonts and dialog units follow them.
  void SetScreen(SIZEL size, LONG fontResolution) {
    screenSize_ = size;
    fontResolution_ = fontResolution;
    composedValid_ = false;
  }
  // As a desktop with a window manager: minimized windows are its business (false until set).
  void SetDesktopIconifies(bool iconifies) { desktopIconifies_ = iconifies; }
  const std::vector<TopLevelWindow>& TopLevelWindows() const { return topLevel_; }
  // Every Present call in order, for tests of what was presented.
  const std::vector<Presentation>& Presentations() const { return presentations_; }
  void ClearPresentations() { presentations_.clear(); }
  // The backend's copy of what `window` presented (its surface size as of the last Present),
  // nullptr if it never presented anything.
  const Surface* PresentedImage(HWND window) const;
  // The whole screen: desktop colour, then the visible top-level windows' presented images,
  // bottom to top, each at its screen rectangle. Composed again only after a change.
  const Surface& ComposeScreen() const;
  uint32_t ScreenPixel(LONG x, LONG y) const;  // kDesktopColour outside the screen

  // PNG capture; false (with the reason in *error when given) when the file cannot be written or the
  // window never presented anything.
  bool SaveScreenPng(const std::string& path, std::string* error = nullptr) const;
  bool SaveWindowPng(HWND window, const std::string& path, std::string* error = nullptr) const;

 private:
  bool RunIdleHandler(std::optional<uint64_t> deadline);
  void ReportStuck();

  VirtualClock clock_{kClockStart};
  LONG colourBits_ = 24;
  SIZEL screenSize_{kScreenWidth, kScreenHeight};
  LONG fontResolution_ = kFontResolution;
  bool desktopIconifies_ = false;
  std::deque<InputEvent> input_;
  POINTL pointer_{kScreenWidth / 2, kScreenHeight / 2};
  std::function<bool()> idleHandler_;
  std::optional<uint64_t> waitingDeadline_;
  std::function<void()> stuckHandler_;
  int stuckInARow_ = 0;
  std::vector<Tone> tones_;
  std::function<void(const Tone&)> toneObserver_;
  std::optional<PointerImage> pointerImage_;
  size_t pointerChanges_ = 0;
  std::vector<TopLevelWindow> topLevel_;
  std::map<HWND, Surface> presented_;
  std::vector<Presentation> presentations_;
  mutable Surface composed_;
  mutable bool composedValid_ = false;
};

}  // namespace pm::screen
