// Reading the window tree through the public Win* calls: each window's class, id, text, style,
// rectangle, visibility, enabling and focus, as a structure and as readable text.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm_win.h"

namespace pm::harness {

struct WindowInfo {
  HWND hwnd = 0;
  std::string className;  // as WinQueryClassName gives it: "#3" for a button
  USHORT id = 0;
  std::string text;
  ULONG style = 0;
  RECTL rect{};          // in the parent's coordinates
  RECTL screenRect{};    // on the screen
  bool visible = false;  // WinIsWindowVisible: the window and all its ancestors are visible
  bool enabled = false;
  bool focus = false;
  std::vector<WindowInfo> children;  // topmost first
};

using WindowPredicate = std::function<bool(const WindowInfo&)>;

WindowInfo ReadWindowTree(HWND root = HWND_DESKTOP);

// One line per window, children indented under their parent, e.g.
//   button id=1 "OK" visible enabled focus at (10,10) 80x24 on screen (310,260) style=0x80020000
std::string DescribeWindowTree(const WindowInfo& root);

// "button" for "#3"; other names unchanged.
std::string ReadableClassName(const std::string& className);

// The first window, depth first from the top, that satisfies `predicate`; nullptr if none.
const WindowInfo* FindInTree(const WindowInfo& root, const WindowPredicate& predicate);

// A visible window below the desktop whose text is exactly `text`; 0 if none.
HWND FindVisibleWindowWithText(const std::string& text);

}  // namespace pm::harness
