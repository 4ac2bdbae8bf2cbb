// The sdl screen: one borderless native window per visible top-level PM window, placed where PM puts
// it on the user's display, kept in PM's z-order and told to the desktop as what it is (a menu, a
// dialog kept with its owner); the desktop's mouse, keyboard, focus and close requests as
// InputEvents; tones through SDL audio; the real monotonic clock.
//
// PM's screen is display 0, with PM's origin at its lower left. Native windows take their pixels
// from the window surface that SDL gives each of them; Present copies only the dirty rows there and
// shows only that rectangle.
//
// On X, SDL's video starts only when the program first needs the desktop: when it takes input or
// pauses (a tone, a sleep) while a window is to be shown, waits for input, or uses the clipboard.
// Until then the top-level windows, what was presented in them and the pointer are only kept, and
// shown all at once at that moment; a run that ends before it ever waits pays for the display
// connection alone.
#pragma once
#include <SDL2/SDL.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "screen/real_clock.h"
#include "screen/screen_backend.h"
#include "screen/sdl_sound.h"
#include "screen/sdl_x_display.h"

namespace pm::screen {

class SdlBackend : public ScreenBackend {
 public:
  // PM's screen is `display`, its text at `fontResolution` dpi. With `videoStarted` SDL's video runs already; otherwise
  // it is started at the first call that needs it, on the x11 driver (CreateDefaultBackend chooses).
  SdlBackend(const SDL_Rect& display, LONG fontResolution, bool videoStarted);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Clock& clock() override { return clock_; }
  SIZEL ScreenSize() const override;
  LONG FontResolution() const override { return fontResolution_; }
  bool DesktopIconifies() const override;
  void SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) override;
  void Present(HWND window, const Surface& surface, const RECTL& dirty) override;
  bool NextInput(InputEvent& event) override;
  void WaitForInput(std::optional<uint64_t> deadlineMilliseconds) override;
  POINTL PointerPosition() const override { return pointer_; }
  void Beep(ULONG frequency, ULONG durationMilliseconds) override;
  void Sleep(ULONG durationMilliseconds) override;
  void SetPointer(const PointerImage* image) override;
  void SetClipboardText(const std::string& text) override;  // sdl_clipboard.cpp
  std::string ClipboardText() const override;

 private:
  struct NativeWindow {
    HWND hwnd = 0;
    SDL_Window* window = nullptr;
    TopLevelKind kind = TopLevelKind::Normal;  // as it was when the window appeared
    Uint32 ownerId = 0;                        // the SDL id of the native window it is kept with, 0 for none yet
    RECTL rect{};                              // PM screen coordinates
    std::string title;
    PointerImage icon;         // as last given to the desktop; width 0 for none
    bool minimizable = false;  // as told to the window manager
    bool iconic = false;       // iconified by the window manager, at PM's request or the user's
    // What PM presented, so that the native window can be filled again when the desktop has thrown
    // its pixels away (a new size, an expose).
    Surface presented;
  };

  static void DestroyNative(SDL_Window* window);  // sdl_windows.cpp: X errors about it are expected
  // Starts SDL's video once, then shows what was asked for before; the program ends when it cannot
  // start (the display was there a moment ago: as when Xlib loses its connection).
  void StartVideo();
  // Before the program pauses, the windows it shows must be on the desktop.
  void ShowUnshownWindows();
  void OpenVideoResources();  // the waker window, text input
  void ApplyTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst);
  void ApplyPointer(const PointerImage* image);
  void ApplyIcon(NativeWindow& native, const PointerImage& icon);  // sdl_pointer.cpp
  bool Unshown(HWND window) const;  // listed before the video started, with an area to show
  // Creates (hidden) or moves, resizes, retitles and re-icons the native window of `wanted`.
  void Place(NativeWindow& native, const TopLevelWindow& wanted);
  void KeepWithOwner(const TopLevelWindow& wanted);
  void FollowIconified(NativeWindow& native, bool iconified);
  // The window manager iconified or brought back a native window: PM is told unless it asked.
  void IconicChanged(NativeWindow* native, bool iconic);
  void Restack(const std::vector<HWND>& topmostFirst);
  // Gives the desktop's focus to PM's active window when that changed; true when it was raised.
  bool FocusActive(const std::vector<TopLevelWindow>& topmostFirst);
  void KeepFocusFromMenu();
  // Copies `area` (PM surface coordinates) of what was presented to the native window and shows it.
  void Show(NativeWindow& native, const RECTL& area);
  // Takes every event SDL has now, then reports a change of the desktop's focus.
  void Drain();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMouse(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleText(const char* utf8);
  void ReportFocus();
  void Push(const InputEvent& event);

  NativeWindow* NativeOf(Uint32 windowId);
  POINTL ToScreen(Uint32 windowId, Sint32 x, Sint32 y);  // window pixel (top-down) -> PM screen point

  RealClock clock_;
  SdlTone tone_;
  SDL_Rect display_{};
  LONG fontResolution_ = 96;
  bool videoStarted_ = false;
  std::vector<TopLevelWindow> unshownTopLevels_;            // the last list asked for before the video started
  std::unordered_map<HWND, Surface> presentedBeforeVideo_;  // by window, as NativeWindow::presented
  bool pointerSetBeforeVideo_ = false;
  std::optional<PointerImage> pointerBeforeVideo_;  // nullopt: hidden
  // Never shown: keeps SDL waiting on the display connection while PM shows no window at all.
  SDL_Window* waker_ = nullptr;
  std::unordered_map<HWND, NativeWindow> windows_;
  std::vector<HWND> stacking_;  // topmost first, as last applied
  std::deque<InputEvent> pending_;
  // The newest pending event is the press of this key, waiting for the text it types.
  std::optional<SDL_Scancode> awaitingText_;
  uint8_t keyCharacters_[SDL_NUM_SCANCODES] = {};  // what each key that is down typed, for its release
  POINTL pointer_{};
  SDL_Cursor* cursor_ = nullptr;
  std::optional<PointerImage> cursorImage_;  // the shape of cursor_
  uint32_t buttonsDown_ = 0;
  bool focusEventsSeen_ = false;
  HWND reportedFocus_ = 0;
  HWND focusedByUs_ = 0;  // the active window last handed the desktop's focus
};

// The backend for a real program: sdl when a display can be opened, otherwise nullptr with the reason
// in `error`. An X display (DISPLAY set, SDL_VIDEODRIVER none or "x11") is reached and measured with
// Xlib, and SDL's video waits for the first need; another driver is started by SDL at once.
std::unique_ptr<ScreenBackend> CreateDefaultBackend(std::string& error);
// The sdl screen on the X display `display` (measured with ProbeXDisplay: its area and font
// resolution), its video started at the first need.
std::unique_ptr<ScreenBackend> CreateBackendOnXDisplay(const XDisplayProbe& display);

}  // namespace pm::screen
