#include "screen/deferred_sdl_screen.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "screen/presented_copy.h"
#include "screen/sdl_module.h"

namespace pm::screen {

DeferredSdlScreen::DeferredSdlScreen(const XDisplayProbe& display, std::string modulePath)
    : display_(display), modulePath_(std::move(modulePath)) {}

ScreenBackend& DeferredSdlScreen::Screen() {
  if (screen_) return *screen_;
  std::string error;
  screen_ = OpenSdlScreen(modulePath_, &display_, error);
  if (!screen_) {
    std::fprintf(stderr, "%s: cannot open the display: %s\n", program_invocation_short_name, error.c_str());
    std::exit(1);
  }
  if (!topLevels_.empty()) screen_->SetTopLevelWindows(std::exchange(topLevels_, {}));
  for (const auto& [hwnd, presented] : presented_)
    screen_->Present(hwnd, presented, {0, 0, presented.width(), presented.height()});
  presented_.clear();
  if (pointerSet_) screen_->SetPointer(pointer_ ? &*pointer_ : nullptr);
  pointer_.reset();
  return *screen_;
}

bool DeferredSdlScreen::WindowsToShow() const {
  return screen_ || std::any_of(topLevels_.begin(), topLevels_.end(), Showable);
}

void DeferredSdlScreen::SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) {
  if (screen_) return screen_->SetTopLevelWindows(topmostFirst);
  topLevels_ = topmostFirst;
  std::erase_if(presented_, [this](const auto& entry) {
    return std::none_of(topLevels_.begin(), topLevels_.end(),
                        [&](const TopLevelWindow& w) { return w.window == entry.first && Showable(w); });
  });
}

void DeferredSdlScreen::Present(HWND window, const Surface& surface, const RECTL& dirty) {
  if (screen_) return screen_->Present(window, surface, dirty);
  const bool listed = std::any_of(topLevels_.begin(), topLevels_.end(),
                                  [window](const TopLevelWindow& w) { return w.window == window && Showable(w); });
  if (listed) KeepPresented(presented_[window], surface, dirty);
}

void DeferredSdlScreen::SetPointer(const PointerImage* image) {
  if (screen_) return screen_->SetPointer(image);
  pointerSet_ = true;
  pointer_ = image ? std::optional<PointerImage>(*image) : std::nullopt;
}

bool DeferredSdlScreen::NextInput(InputEvent& event) {
  return WindowsToShow() && Screen().NextInput(event);  // no window: nothing to take input from
}

void DeferredSdlScreen::WaitForInput(std::optional<uint64_t> deadlineMilliseconds) {
  Screen().WaitForInput(deadlineMilliseconds);
}

POINTL DeferredSdlScreen::PointerPosition() const {
  return screen_ ? screen_->PointerPosition() : POINTL{display_.area.w / 2, display_.area.h / 2};
}

void DeferredSdlScreen::Beep(ULONG frequency, ULONG durationMilliseconds) {
  Screen().Beep(frequency, durationMilliseconds);
}

void DeferredSdlScreen::Sleep(ULONG durationMilliseconds) {
  if (WindowsToShow()) return Screen().Sleep(durationMilliseconds);
  timespec left{static_cast<time_t>(durationMilliseconds / 1000),
                static_cast<long>(durationMilliseconds % 1000) * 1000000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void DeferredSdlScreen::SetClipboardText(const std::string& text) { Screen().SetClipboardText(text); }

// Reading the desktop's clipboard needs the desktop: loading changes nothing the program sees.
std::string DeferredSdlScreen::ClipboardText() const {
  return const_cast<DeferredSdlScreen*>(this)->Screen().ClipboardText();
}

}  // namespace pm::screen
