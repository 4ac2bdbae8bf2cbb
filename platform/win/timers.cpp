// WinStartTimer / WinStopTimer. Timers are not queued: when nothing else is waiting, the earliest due
// timer becomes a WM_TIMER and starts its next period. All time comes from the backend's clock.
#include <algorithm>

#include "win/errors.h"
#include "win/queue_sources.h"
#include "win/window_access.h"

namespace pm::win {
namespace {

uint64_t Now() { return Current()->backend->clock().NowMilliseconds(); }

}  // namespace

std::optional<uint64_t> NextTimerDeadline() {
  const PlatformState& state = *Current();
  std::optional<uint64_t> earliest;
  for (const Timer& t : state.timers)
    if (!earliest || t.due < *earliest) earliest = t.due;
  return earliest;
}

bool TakeDueTimer(HWND filter, QMSG& qmsg, bool remove) {
  PlatformState& state = *Current();
  const uint64_t now = Now();
  Timer* due = nullptr;
  for (Timer& t : state.timers) {
    if (t.due > now || !Lookup(t.window)) continue;
    if (filter && t.window != filter && !IsDescendant(t.window, filter)) continue;
    if (!due || t.due < due->due) due = &t;
  }
  if (!due) return false;
  qmsg = QMSG{due->window, WM_TIMER, MPFROMSHORT(static_cast<USHORT>(due->id)), MPVOID, 0, {}, 0};
  StampMessage(qmsg);
  if (remove) {
    // The next period counts from this one's due time; periods missed altogether are dropped.
    due->due += due->period;
    if (due->due <= now) due->due = now + due->period;
  }
  return true;
}

}  // namespace pm::win

using namespace pm::win;

ULONG WinStartTimer(HAB, HWND hwnd, ULONG idTimer, ULONG dtTimeout) {
  PlatformState* state = Current();
  if (!state || !state->queue) return Fail<ULONG>(PMERR_NO_MSG_QUEUE, 0);
  Window* window = Require(hwnd);
  if (!window) return 0;
  hwnd = window->handle;
  if (idTimer == 0 || idTimer > 0xFFFF) {
    if (idTimer != 0) return Fail<ULONG>(PMERR_INVALID_TIMER, 0);
    // A system-chosen id above the application's range.
    do {
      idTimer = ++state->nextTimerId;
    } while (std::any_of(state->timers.begin(), state->timers.end(),
                         [&](const Timer& t) { return t.window == hwnd && t.id == idTimer; }));
  }
  const ULONG period = std::max<ULONG>(dtTimeout, 1);
  const uint64_t due = Now() + period;
  for (Timer& t : state->timers) {
    if (t.window == hwnd && t.id == idTimer) {  // restarting a timer resets its period
      t.period = period;
      t.due = due;
      return idTimer;
    }
  }
  state->timers.push_back({hwnd, idTimer, period, due});
  return idTimer;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG idTimer) {
  PlatformState* state = Current();
  if (!state) return FALSE;
  const HWND window = Resolve(hwnd);
  if (!window) return Fail(PMERR_INVALID_HWND, FALSE);
  const auto erased =
      std::erase_if(state->timers, [&](const Timer& t) { return t.window == window && t.id == idTimer; });
  return erased ? TRUE : Fail(PMERR_INVALID_TIMER, FALSE);
}

ULONG WinGetCurrentTime(HAB) {
  PlatformState* state = Current();
  return state ? static_cast<ULONG>(state->backend->clock().NowMilliseconds()) : 0;
}
