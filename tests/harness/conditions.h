// States a script can wait for, each with the description that a failed wait reports.
#pragma once
#include <functional>
#include <string>

#include "pm_win.h"
#include "screen/headless_backend.h"

namespace pm::harness {

struct Condition {
  std::string description;
  std::function<bool()> holds;
};

// A visible window (below the desktop) whose text is exactly `text`.
Condition WindowWithTextVisible(const std::string& text);
// `hwnd` is a window and visible.
Condition WindowVisible(HWND hwnd, const std::string& name);
// No input is pending and the queue holds no message (posted, paint or due timer).
Condition QueueIdle(HAB hab, const screen::HeadlessBackend& backend);
// Any predicate.
Condition Satisfied(std::string description, std::function<bool()> holds);

}  // namespace pm::harness
