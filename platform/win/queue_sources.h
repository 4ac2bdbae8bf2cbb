// The sources of queue messages besides posted ones: translated input, WM_PAINT and WM_TIMER.
// Internal to platform/win.
#pragma once
#include <optional>

#include "win/platform_state.h"

namespace pm::win {

// Marks a queue message as translated input (QMSG.reserved), so that dispatching it reports it as
// an input message to the spy.
inline constexpr ULONG kInputMessageTag = 1;

// Takes one event from the backend and appends the messages it becomes to the input messages.
// False when the backend had nothing.
bool TranslateNextInput();

// The earliest deadline of a running timer, for WaitForInput.
std::optional<uint64_t> NextTimerDeadline();
// Builds the WM_TIMER of the earliest due timer that passes the filter; with `remove` the timer
// starts its next period.
bool TakeDueTimer(HWND filter, QMSG& qmsg, bool remove);

// The message filter of WinGetMsg and WinPeekMsg.
struct MessageFilter {
  HWND window;  // 0: any window
  ULONG first;
  ULONG last;
  bool Matches(HWND hwnd, ULONG msg) const;
  bool MatchesMessage(ULONG msg) const;
};

void StampMessage(QMSG& qmsg);  // time and pointer position

}  // namespace pm::win
