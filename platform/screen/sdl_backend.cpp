// The sdl screen: its start, SDL's video at the first need, tones and pauses, and choosing the backend.
// Its native windows are in sdl_windows.cpp, its input in sdl_input.cpp.
#include "screen/sdl_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "screen/presented_copy.h"
#include "screen/sdl_x_display.h"
#include "screen/sdl_x_errors.h"
#include "screen/sdl_x_window_hints.h"

namespace pm::screen {
namespace {

bool StartSdlVideo(std::string& error) {
  InstallXErrorHandler();  // harmless without the x11 driver: nothing calls Xlib then
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    error = "no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // On X the window surface is shown with shared-memory images. SDL would otherwise put it behind an
  // OpenGL texture: starting GL (a software renderer on many desktops) costs about 100 ms at start-up
  // and its worker threads wake at each present. Other drivers may have no such images: SDL chooses.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    InstallXIOErrorHandler();
  }
  return true;
}

}  // namespace

SdlBackend::SdlBackend(const SDL_Rect& display, LONG fontResolution, bool videoStarted)
    : display_(display), fontResolution_(fontResolution), videoStarted_(videoStarted) {
  pointer_ = {display_.w / 2, display_.h / 2};
  if (videoStarted_) OpenVideoResources();
}

void SdlBackend::OpenVideoResources() {
  waker_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  SDL_StartTextInput();
}

void SdlBackend::StartVideo() {
  if (videoStarted_) return;
  videoStarted_ = true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // the driver whose display was reached at the start
  std::string error;
  if (!StartSdlVideo(error)) {
    std::fprintf(stderr, "%s: cannot open the display: %s\n", program_invocation_short_name, error.c_str());
    std::exit(1);
  }
  OpenVideoResources();
  if (!unshownTopLevels_.empty()) ApplyTopLevelWindows(std::exchange(unshownTopLevels_, {}));
  for (auto& [hwnd, presented] : presentedBeforeVideo_) {
    const auto native = windows_.find(hwnd);
    if (native == windows_.end()) continue;
    native->second.presented = std::move(presented);
    Show(native->second, {0, 0, native->second.presented.width(), native->second.presented.height()});
  }
  presentedBeforeVideo_.clear();
  if (pointerSetBeforeVideo_) ApplyPointer(pointerBeforeVideo_ ? &*pointerBeforeVideo_ : nullptr);
  pointerBeforeVideo_.reset();
}

void SdlBackend::ShowUnshownWindows() {
  if (!videoStarted_ && std::any_of(unshownTopLevels_.begin(), unshownTopLevels_.end(), Showable)) StartVideo();
}

void SdlBackend::Beep(ULONG frequency, ULONG durationMilliseconds) {
  ShowUnshownWindows();
  tone_.Play(frequency, durationMilliseconds);
}

void SdlBackend::Sleep(ULONG durationMilliseconds) {
  ShowUnshownWindows();
  SDL_Delay(durationMilliseconds);
}

bool SdlBackend::Unshown(HWND window) const {
  return std::any_of(unshownTopLevels_.begin(), unshownTopLevels_.end(),
                     [window](const TopLevelWindow& w) { return w.window == window && Showable(w); });
}

SdlBackend::~SdlBackend() {
  for (auto& [hwnd, native] : windows_) DestroyNative(native.window);
  if (waker_) DestroyNative(waker_);
  if (cursor_) SDL_FreeCursor(cursor_);
  tone_.Close();
  SDL_Quit();  // also lets go of what SDL holds of the desktop's session services
}

SIZEL SdlBackend::ScreenSize() const { return {display_.w, display_.h}; }

bool SdlBackend::DesktopIconifies() const { return videoStarted_ && XWindowManagerRunning(waker_); }

// ---- Choosing the backend --------------------------------------------------------------------------

namespace {

void SetSdlHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");        // Ctrl+C in a terminal ends the program as usual
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that activates a window reaches it
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");        // capture is ours: SDL_CaptureMouse while a button is held
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");   // a desktop program does not stop the screen saver
}

}  // namespace

std::unique_ptr<ScreenBackend> CreateBackendOnXDisplay(const XDisplayProbe& display) {
  SetSdlHints();
  return std::make_unique<SdlBackend>(display.area, display.dotsPerInch, false);
}

std::unique_ptr<ScreenBackend> CreateDefaultBackend(std::string& error) {
  if (ShowsOnXDisplay(std::getenv("DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
    const std::optional<XDisplayProbe> display = ProbeXDisplay(nullptr, error);
    if (!display) return nullptr;
    return CreateBackendOnXDisplay(*display);
  }
  SetSdlHints();
  if (!StartSdlVideo(error)) return nullptr;
  SDL_Rect display{0, 0, 1024, 768};
  if (SDL_GetDisplayBounds(0, &display) != 0) display = SDL_Rect{0, 0, 1024, 768};
  return std::make_unique<SdlBackend>(display, 96, true);
}

}  // namespace pm::screen
