// The state of one running platform: everything PlatformStop throws away. Internal to platform/win.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "screen/screen_backend.h"
#include "win/extensions.h"
#include "win/message_spy.h"
#include "win/paint_target.h"
#include "win/window_table.h"

namespace pm::ctl {
struct MenuSession;  // menu_tracking.cpp
}  // namespace pm::ctl

namespace pm::win {

struct Timer {
  HWND window = 0;
  ULONG id = 0;
  ULONG period = 0;
  uint64_t due = 0;
};

struct MessageFilterHook {
  HMQ queue = 0;
  PFNMSGFILTERHOOK procedure = nullptr;
};

struct Enumeration {
  HENUM handle = 0;
  std::vector<HWND> children;
  size_t next = 0;
};

struct KeyState {
  bool down[512] = {};  // by scan code (0..255), or 256 + virtual key when the scan code is unknown
  int lastDown = -1;    // for KC_LONEKEY: the key pressed last and not yet followed by another
};

struct ClickState {
  HWND window = 0;
  ULONG button = 0;
  uint64_t time = 0;
  POINTL position{};
  bool valid = false;
};

struct PlatformState {
  uint64_t serial = 0;  // counts platform starts: state kept beside this one can tell it is stale
  screen::ScreenBackend* backend = nullptr;
  WindowTable windows;
  std::vector<std::unique_ptr<WindowClass>> classes;
  Extensions extensions;
  bool extensionsInstalled = false;

  HAB anchorBlock = 0;
  ULONG anchorGeneration = 0;
  HMQ queue = 0;
  ULONG queueGeneration = 0;
  ERRORID lastError = 0;

  HWND desktop = 0;
  HWND objectWindow = 0;

  std::deque<QMSG> posted;         // posted messages, oldest first
  std::deque<QMSG> inputMessages;  // translated input not yet taken
  std::vector<HWND> paintPending;  // windows with an update region (may hold stale entries)
  std::vector<Timer> timers;
  ULONG nextTimerId = TID_USERMAX;
  std::vector<MessageFilterHook> hooks;  // most recently set first
  std::vector<Enumeration> enumerations;
  ULONG nextEnumeration = 0;

  MessageSpy spy = nullptr;
  void* spyContext = nullptr;
  int sendDepth = 0;

  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  KeyState keys;
  ClickState lastClick;
  bool topLevelsChanged = false;
  std::unordered_map<HWND, screen::Surface> surfaces;  // one per top-level window
  std::vector<std::pair<HPS, PaintTarget>> paints;     // between WinBeginPaint and WinEndPaint
  std::vector<HWND> windowPsWindows;                   // the window of each PS between WinGetPS and WinReleasePS
  ULONG nextPaint = 0;
  ctl::MenuSession* menuSession = nullptr;  // while menu mode runs
};

// The running platform, or nullptr between PlatformStop and PlatformStart.
PlatformState* Current();

}  // namespace pm::win
