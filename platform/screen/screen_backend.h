// The seam between the window manager and the screen it shows on. One interface, two implementations:
// the headless backend (virtual screen, virtual clock, scripted input, tone log, PNG capture) and the
// sdl backend (native windows on the user's desktop). The window manager owns one backing surface per
// top-level window and tells the backend where each top-level window is, in what order, and which areas
// of its surface changed; the backend turns the user's devices into InputEvents.
//
// Coordinates are PM's: origin at the lower left of the screen, y upwards, in pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pm_types.h"
#include "screen/surface.h"

namespace pm::screen {

// The one clock of the platform: monotonic milliseconds. Real with sdl, virtual when headless.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t NowMilliseconds() const = 0;
};

enum class MouseButton : uint8_t { Left = 1, Right = 2, Middle = 3 };

// Modifier state accompanying every input event.
enum KeyModifier : uint8_t { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

struct InputEvent {
  enum class Kind : uint8_t {
    MouseMove,        // position
    ButtonDown,       // position, button
    ButtonUp,         // position, button
    Wheel,            // position, wheelSteps (positive: away from the user)
    Key,              // scanCode, virtualKey, character, keyUp, repeat
    CloseRequest,     // window: the desktop asks a top-level window to close
    FocusChange,      // window: the desktop activated it (window 0: our windows lost the focus); a
                      // window that cannot be active (a menu) changes nothing
    MinimizeRequest,  // window: the desktop iconified a top-level window (its task bar, a key)
    RestoreRequest,   // window: the desktop brought an iconified top-level window back
  };
  Kind kind = Kind::MouseMove;
  POINTL position{};  // screen coordinates
  MouseButton button = MouseButton::Left;
  int32_t wheelSteps = 0;
  uint8_t modifiers = 0;    // KeyModifier bits
  uint8_t scanCode = 0;     // PC scan code, 0 when unknown
  uint16_t virtualKey = 0;  // a VK_* value of pm_win.h, 0 for a character key
  uint8_t character = 0;    // the character in code page 437, 0 when the key gives none
  bool keyUp = false;
  uint16_t repeat = 1;  // key repeat count
  HWND window = 0;      // CloseRequest / FocusChange target
};

// A mouse pointer's shape as the screen shows it: per pel a colour to paint, nothing (transparent),
// or an inversion of the screen under it. Row 0 is the bottom row; the hot spot counts from the
// lower-left corner.
struct PointerImage {
  enum Mode : uint8_t { Paint = 0, Transparent = 1, Invert = 2 };
  LONG width = 0;
  LONG height = 0;
  POINTL hotSpot{};
  std::vector<uint32_t> pixels;  // 0x00RRGGBB for Paint pels
  std::vector<uint8_t> modes;    // Mode of each pel, width x height
};

// What the desktop should make of a top-level window.
enum class TopLevelKind : uint8_t {
  Normal,  // an application window: in the task bar, may take the keyboard focus
  Dialog,  // a dialog window or message box that belongs to another window: kept with its owner
  Menu,    // a pull-down or pop-up menu: never focused, never active, not in the task bar
};

// What the backend must know of one visible top-level window.
struct TopLevelWindow {
  HWND window = 0;
  RECTL screenRect{};   // where it stands on the screen
  std::string title;    // code page 437; for the desktop's task bar
  bool active = false;  // the active window: the desktop should give it the keyboard focus
  TopLevelKind kind = TopLevelKind::Normal;
  HWND owner = 0;            // dialogs and menus: the top-level window they belong to, 0 for none
  PointerImage icon{};       // for the task bar and the desktop's title bar; width 0 for none
  bool minimizable = false;  // a frame with a minimize button: the desktop may iconify it
  bool iconified = false;    // PM minimized it and the desktop keeps it as an icon (DesktopIconifies)
};

class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;

  virtual Clock& clock() = 0;
  virtual SIZEL ScreenSize() const = 0;
  virtual LONG FontResolution() const = 0;  // dots per inch for text, horizontal = vertical
  // Bits per pel of the colours the screen shows (24: every RGB value as it is).
  virtual LONG ColourBits() const { return 24; }
  // True when the desktop keeps minimized windows itself (a window manager iconifies them and shows
  // them in its task bar): PM then leaves a minimized frame its rectangle and draws no icon of its own.
  virtual bool DesktopIconifies() const { return false; }

  // Top-level windows: the visible ones, topmost first. Called whenever that list, a position or a
  // title changes. Windows not in the list are hidden (or gone).
  virtual void SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) = 0;
  // The area `dirty` (window coordinates) of `window`'s surface has new pixels to show.
  virtual void Present(HWND window, const Surface& surface, const RECTL& dirty) = 0;

  // Input. NextInput takes the oldest pending event. WaitForInput returns when input is pending or
  // when the clock reaches the deadline (none: wait for input only); it never busy-waits. The headless
  // backend advances its virtual clock instead of waiting and runs the test's script when idle.
  virtual bool NextInput(InputEvent& event) = 0;
  virtual void WaitForInput(std::optional<uint64_t> deadlineMilliseconds) = 0;
  virtual POINTL PointerPosition() const = 0;

  // Sound: a tone of `frequency` hertz for `durationMilliseconds`; returns when it has ended.
  virtual void Beep(ULONG frequency, ULONG durationMilliseconds) = 0;

  // The mouse pointer's shape from now on; nullptr hides the pointer. A backend without a pointer
  // of its own may ignore it.
  virtual void SetPointer(const PointerImage* image) { (void)image; }

  // Lets `durationMilliseconds` pass on the clock without taking input (DosSleep).
  virtual void Sleep(ULONG durationMilliseconds) = 0;

  // The clipboard's text, code page 437. A backend without a desktop clipboard (headless) keeps the
  // text here, in the process.
  virtual void SetClipboardText(const std::string& text) { clipboardText_ = text; }
  virtual std::string ClipboardText() const { return clipboardText_; }

 private:
  std::string clipboardText_;
};

}  // namespace pm::screen
