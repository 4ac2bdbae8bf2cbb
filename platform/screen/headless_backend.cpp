#include "screen/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "screen/png_file.h"
#include "screen/typed_text.h"

namespace pm::screen {
namespace {

RECTL Intersect(const RECTL& a, const RECTL& b) {
  RECTL r{std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
          std::min(a.yTop, b.yTop)};
  if (r.xLeft >= r.xRight || r.yBottom >= r.yTop) return {0, 0, 0, 0};
  return r;
}

bool MovesPointer(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::MouseMove || kind == InputEvent::Kind::ButtonDown ||
         kind == InputEvent::Kind::ButtonUp || kind == InputEvent::Kind::Wheel;
}

// Copies `from` (source coordinates) of `source` to `target` with its lower left at `to`.
void Blit(const Surface& source, const RECTL& from, Surface& target, POINTL to) {
  for (LONG y = from.yBottom; y < from.yTop; ++y) {
    const uint32_t* sourceRow = source.Row(y) + from.xLeft;
    std::copy(sourceRow, sourceRow + (from.xRight - from.xLeft), target.Row(to.y + (y - from.yBottom)) + to.x);
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) {
  topLevel_ = topmostFirst;
  composedValid_ = false;
}

void HeadlessBackend::Present(HWND window, const Surface& surface, const RECTL& dirty) {
  const RECTL whole{0, 0, surface.width(), surface.height()};
  const RECTL area = Intersect(dirty, whole);
  presentations_.push_back({window, area});

  Surface& copy = presented_[window];
  if (copy.width() != surface.width() || copy.height() != surface.height()) {
    // A new size keeps the pixels already presented where they still fit.
    Surface resized(surface.width(), surface.height(), kUnpresentedColour);
    Blit(copy, Intersect({0, 0, copy.width(), copy.height()}, whole), resized, {0, 0});
    copy = std::move(resized);
  }
  Blit(surface, area, copy, {area.xLeft, area.yBottom});
  composedValid_ = false;
}

bool HeadlessBackend::NextInput(InputEvent& event) {
  if (input_.empty()) return false;
  event = input_.front();
  input_.pop_front();
  if (MovesPointer(event.kind)) pointer_ = event.position;
  stuckInARow_ = 0;
  return true;
}

void HeadlessBackend::WaitForInput(std::optional<uint64_t> deadlineMilliseconds) {
  if (!input_.empty()) return;
  if (idleHandler_ && RunIdleHandler(deadlineMilliseconds)) {
    stuckInARow_ = 0;
    return;
  }
  if (deadlineMilliseconds) {
    clock_.AdvanceTo(*deadlineMilliseconds);
    stuckInARow_ = 0;
    return;
  }
  ReportStuck();
}

bool HeadlessBackend::RunIdleHandler(std::optional<uint64_t> deadline) {
  // The handler may start a modal loop that waits again: keep the outer deadline for afterwards.
  const std::optional<uint64_t> outer = std::exchange(waitingDeadline_, deadline);
  const bool didSomething = idleHandler_();
  waitingDeadline_ = outer;
  return didSomething;
}

void HeadlessBackend::ReportStuck() {
  ++stuckInARow_;
  if (stuckHandler_ && stuckInARow_ <= kStuckLimit) {
    stuckHandler_();
    return;
  }
  std::fprintf(stderr,
               stuckHandler_ ? "headless screen: the loop did not end after %d stuck reports\n"
                             : "headless screen: waiting for input that can never come (%d)\n",
               stuckInARow_);
  std::abort();
}

void HeadlessBackend::Inject(const InputEvent& event) { input_.push_back(event); }

void HeadlessBackend::InjectText(std::string_view utf8) {
  for (const InputEvent& key : CharacterKeys(TypedText(utf8, *this))) Inject(key);
}

void HeadlessBackend::SetPointer(const PointerImage* image) {
  if (image)
    pointerImage_ = *image;
  else
    pointerImage_.reset();
  ++pointerChanges_;
}

void HeadlessBackend::Beep(ULONG frequency, ULONG durationMilliseconds) {
  tones_.push_back({frequency, durationMilliseconds, clock_.NowMilliseconds()});
  if (toneObserver_) toneObserver_(tones_.back());
  clock_.AdvanceBy(durationMilliseconds);
}

const Surface* HeadlessBackend::PresentedImage(HWND window) const {
  const auto found = presented_.find(window);
  return found == presented_.end() ? nullptr : &found->second;
}

const Surface& HeadlessBackend::ComposeScreen() const {
  if (composedValid_) return composed_;
  composed_.Resize(screenSize_.cx, screenSize_.cy, kDesktopColour);
  const RECTL screen{0, 0, screenSize_.cx, screenSize_.cy};
  for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it) {
    const Surface* image = PresentedImage(it->window);
    if (image == nullptr) continue;
    const RECTL& at = it->screenRect;
    // The part of the window's rectangle that is on the screen and that the image covers.
    const RECTL imageOnScreen{at.xLeft, at.yBottom, at.xLeft + image->width(), at.yBottom + image->height()};
    const RECTL visible = Intersect(Intersect(at, imageOnScreen), screen);
    if (visible.xLeft == visible.xRight) continue;
    const RECTL from{visible.xLeft - at.xLeft, visible.yBottom - at.yBottom, visible.xRight - at.xLeft,
                     visible.yTop - at.yBottom};
    Blit(*image, from, composed_, {visible.xLeft, visible.yBottom});
  }
  composedValid_ = true;
  return composed_;
}

uint32_t HeadlessBackend::ScreenPixel(LONG x, LONG y) const {
  const Surface& screen = ComposeScreen();
  return screen.Contains(x, y) ? screen.Pixel(x, y) : kDesktopColour;
}

bool HeadlessBackend::SaveScreenPng(const std::string& path, std::string* error) const {
  return WritePng(ComposeScreen(), path, error);
}

bool HeadlessBackend::SaveWindowPng(HWND window, const std::string& path, std::string* error) const {
  const Surface* image = PresentedImage(window);
  if (image == nullptr) {
    if (error != nullptr) *error = "window " + std::to_string(window) + " never presented anything";
    return false;
  }
  return WritePng(*image, path, error);
}

}  // namespace pm::screen
