// The queue: WinPostMsg, WinPostQueueMsg, WinGetMsg, WinPeekMsg, WinDispatchMsg.
// Order of retrieval: posted messages, then input, then WM_PAINT, then WM_TIMER. An empty queue
// waits in the backend until input arrives or the next timer is due.
#include <algorithm>

#include "win/errors.h"
#include "win/extensions.h"
#include "win/message_delivery.h"
#include "win/painting.h"
#include "win/queue_sources.h"
#include "win/top_levels.h"
#include "win/window_access.h"

namespace pm::win {

bool MessageFilter::MatchesMessage(ULONG msg) const {
  if (first == 0 && last == 0) return true;
  if (first <= last) return msg >= first && msg <= last;
  return msg >= first || msg <= last;  // first > last: everything outside the gap
}

bool MessageFilter::Matches(HWND hwnd, ULONG msg) const {
  if (!MatchesMessage(msg)) return false;
  return !window || hwnd == window || IsDescendant(hwnd, window);
}

void StampMessage(QMSG& qmsg) {
  PlatformState& state = *Current();
  qmsg.time = static_cast<ULONG>(state.backend->clock().NowMilliseconds());
  qmsg.ptl = state.backend->PointerPosition();
}

namespace {

// Takes the first message of `queue` that passes the filter; drops messages for windows that are gone.
bool TakeFrom(std::deque<QMSG>& queue, const MessageFilter& filter, QMSG& qmsg, bool remove) {
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->hwnd && !Lookup(it->hwnd)) {
      it = queue.erase(it);
      continue;
    }
    if (filter.Matches(it->hwnd, it->msg)) {
      qmsg = *it;
      if (remove) queue.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

bool TakeMessage(const MessageFilter& filter, QMSG& qmsg, bool remove) {
  PlatformState& state = *Current();
  if (TakeFrom(state.posted, filter, qmsg, remove)) return true;
  if (TakeFrom(state.inputMessages, filter, qmsg, remove)) return true;
  while (TranslateNextInput()) {
    if (TakeFrom(state.inputMessages, filter, qmsg, remove)) return true;
  }
  if (filter.MatchesMessage(WM_PAINT)) {
    if (const HWND hwnd = NextWindowToPaint(filter.window)) {
      qmsg = QMSG{hwnd, WM_PAINT, MPVOID, MPVOID, 0, {}, 0};
      StampMessage(qmsg);
      return true;
    }
  }
  return filter.MatchesMessage(WM_TIMER) && TakeDueTimer(filter.window, qmsg, remove);
}

bool Post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  PlatformState& state = *Current();
  QMSG qmsg{hwnd, msg, mp1, mp2, 0, {}, 0};
  StampMessage(qmsg);
  state.posted.push_back(qmsg);
  return true;
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  PlatformState* state = Current();
  if (!state) return FALSE;
  if (hwnd) {
    Window* window = Require(hwnd);
    if (!window) return FALSE;
    hwnd = window->handle;
  } else if (!state->queue) {
    return Fail(PMERR_NO_MSG_QUEUE, FALSE);
  }
  return Post(hwnd, msg, mp1, mp2) ? TRUE : FALSE;
}

BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2) {
  PlatformState* state = Current();
  if (!state || !state->queue || (hmq != state->queue && hmq != HMQ_CURRENT)) return Fail(PMERR_INVALID_HMQ, FALSE);
  return Post(0, msg, mp1, mp2) ? TRUE : FALSE;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl) {
  PlatformState* state = Current();
  if (!state || !state->queue) return Fail(PMERR_NO_MSG_QUEUE, FALSE);
  if (!pqmsg) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const HWND filterWindow = hwndFilter ? Resolve(hwndFilter) : 0;
  if (hwndFilter && !filterWindow) return Fail(PMERR_INVALID_HWND, FALSE);
  const bool found = TakeMessage({filterWindow, msgFilterFirst, msgFilterLast}, *pqmsg, (fl & PM_REMOVE) != 0);
  FlushTopLevels();
  return found ? TRUE : FALSE;
}

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast) {
  PlatformState* state = Current();
  if (!state || !state->queue) return Fail(PMERR_NO_MSG_QUEUE, FALSE);
  if (!pqmsg) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const HWND filterWindow = hwndFilter ? Resolve(hwndFilter) : 0;
  if (hwndFilter && !filterWindow) return Fail(PMERR_INVALID_HWND, FALSE);
  const MessageFilter filter{filterWindow, msgFilterFirst, msgFilterLast};
  while (true) {
    if (TakeMessage(filter, *pqmsg, true)) return pqmsg->msg != WM_QUIT;
    FlushTopLevels();
    RunIdleStep();
    state->backend->WaitForInput(NextTimerDeadline());
    // The backend's idle work may have stopped the platform (a test ending): end the loop.
    if (Current() != state || !state->queue) {
      *pqmsg = QMSG{0, WM_QUIT, MPVOID, MPVOID, 0, {}, 0};
      return FALSE;
    }
  }
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
  if (!pqmsg || !pqmsg->hwnd) return nullptr;
  TranslateAccelerator(*pqmsg);  // a WM_CHAR may become a frame's command
  Window* window = Require(pqmsg->hwnd);
  if (!window) return nullptr;
  const auto kind = pqmsg->reserved == kInputMessageTag ? SpiedMessage::Kind::Input : SpiedMessage::Kind::Posted;
  return Deliver(*window, pqmsg->msg, pqmsg->mp1, pqmsg->mp2, kind);
}
