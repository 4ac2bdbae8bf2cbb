#include "conditions.h"

#include <utility>

#include "window_tree.h"

namespace pm::harness {

Condition WindowWithTextVisible(const std::string& text) {
  return {"a visible window with the text \"" + text + "\"", [text] { return FindVisibleWindowWithText(text) != 0; }};
}

Condition WindowVisible(HWND hwnd, const std::string& name) {
  return {name + " is visible", [hwnd] { return WinIsWindowVisible(hwnd) != FALSE; }};
}

Condition QueueIdle(HAB hab, const screen::HeadlessBackend& backend) {
  return {"the queue is idle", [hab, &backend] {
            QMSG message{};
            return backend.PendingInputCount() == 0 && WinPeekMsg(hab, &message, 0, 0, 0, PM_NOREMOVE) == FALSE;
          }};
}

Condition Satisfied(std::string description, std::function<bool()> holds) {
  return {std::move(description), std::move(holds)};
}

}  // namespace pm::harness
