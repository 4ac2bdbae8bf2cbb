// The sdl screen until its first need. A program on an X display starts with this proxy, which has
// reached and measured the display with Xlib alone: it keeps the top-level windows, what was
// presented in them and the pointer, and loads the sdl screen module only when the program first
// needs the desktop: when it takes input or pauses (a sleep) while a window is to be shown, waits
// for input, plays a tone or uses the clipboard. Then it hands what it kept to the sdl screen and
// passes every call on. A run that ends before it ever waits (start-up mode with nothing due) loads
// neither SDL nor the libraries SDL brings.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "screen/real_clock.h"
#include "screen/screen_backend.h"
#include "screen/sdl_x_display.h"

namespace pm::screen {

class DeferredSdlScreen : public ScreenBackend {
 public:
  // `display`: PM's screen on the X display and its font resolution; `modulePath`: the sdl screen
  // module (FindSdlModule).
  DeferredSdlScreen(const XDisplayProbe& display, std::string modulePath);

  Clock& clock() override { return clock_; }  // the same monotonic clock as the sdl screen's
  SIZEL ScreenSize() const override { return {display_.area.w, display_.area.h}; }
  LONG FontResolution() const override { return screen_ ? screen_->FontResolution() : display_.dotsPerInch; }
  LONG ColourBits() const override { return screen_ ? screen_->ColourBits() : ScreenBackend::ColourBits(); }
  // A window is minimized only after input, which loads the module.
  bool DesktopIconifies() const override { return screen_ && screen_->DesktopIconifies(); }
  void SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) override;
  void Present(HWND window, const Surface& surface, const RECTL& dirty) override;
  bool NextInput(InputEvent& event) override;
  void WaitForInput(std::optional<uint64_t> deadlineMilliseconds) override;
  POINTL PointerPosition() const override;
  void Beep(ULONG frequency, ULONG durationMilliseconds) override;
  void Sleep(ULONG durationMilliseconds) override;
  void SetPointer(const PointerImage* image) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;

 private:
  // Loads the module and hands it what was kept; the program ends when it cannot (as when the
  // display it reached a moment ago is gone).
  ScreenBackend& Screen();
  bool WindowsToShow() const;

  RealClock clock_;
  XDisplayProbe display_;
  std::string modulePath_;
  std::unique_ptr<ScreenBackend> screen_;
  // Kept until the module is loaded: the last list of top-level windows, what was presented in
  // those with an area to show, and the pointer (nullopt: hidden) when one was set.
  std::vector<TopLevelWindow> topLevels_;
  std::unordered_map<HWND, Surface> presented_;
  bool pointerSet_ = false;
  std::optional<PointerImage> pointer_;
};

}  // namespace pm::screen
