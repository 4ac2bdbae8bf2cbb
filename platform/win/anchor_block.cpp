// The anchor block and the message queue of the one thread.
#include "win/anchor_block.h"

#include <unistd.h>

#include "win/errors.h"
#include "win/platform_state.h"
#include "win/window_access.h"
#include "win/window_create.h"

using namespace pm::win;

namespace {
// Anchor blocks and queues carry a generation count like windows, so a stale one never validates.
constexpr ULONG kAnchorTag = 0xAB000000;
constexpr ULONG kQueueTag = 0x51000000;
}  // namespace

namespace pm::win {

HAB JoinAnchorBlock() {
  PlatformState* state = Current();
  if (!state) return 0;
  if (state->anchorBlock) return state->anchorBlock;  // one anchor block per thread
  state->anchorBlock = kAnchorTag | (++state->anchorGeneration & 0xFFFFFF);
  return state->anchorBlock;
}

bool LeaveAnchorBlock(HAB hab) {
  PlatformState* state = Current();
  if (!state || !state->anchorBlock || hab != state->anchorBlock) return Fail(PMERR_INVALID_HAB, false);
  if (state->queue) WinDestroyMsgQueue(state->queue);
  state->anchorBlock = 0;
  return true;
}

}  // namespace pm::win

HMQ WinCreateMsgQueue(HAB hab, LONG) {
  PlatformState* state = Current();
  if (!state || !state->anchorBlock || hab != state->anchorBlock) return Fail<HMQ>(PMERR_INVALID_HAB, 0);
  if (state->queue) return Fail<HMQ>(PMERR_MSG_QUEUE_ALREADY_EXISTS, 0);
  state->queue = kQueueTag | (++state->queueGeneration & 0xFFFFFF);
  return state->queue;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  PlatformState* state = Current();
  if (!state || !state->queue || (hmq != state->queue && hmq != HMQ_CURRENT)) return Fail(PMERR_INVALID_HMQ, FALSE);
  // The queue's windows go with it, then its messages, timers and hooks.
  DestroyWindowsOfQueue(state->queue);
  state->posted.clear();
  state->inputMessages.clear();
  state->timers.clear();
  state->hooks.clear();
  state->queue = 0;
  return TRUE;
}

BOOL WinCancelShutdown(HMQ hmq, BOOL) {
  // There is no system shutdown here: a refused quit is swallowed by the caller's hook, and no
  // further WM_QUIT is pending for the queue. The call only checks its queue.
  PlatformState* state = Current();
  if (!state || !state->queue || (hmq != state->queue && hmq != HMQ_CURRENT)) return Fail(PMERR_INVALID_HMQ, FALSE);
  return TRUE;
}

// One thread: every window belongs to its anchor block.
HAB WinQueryAnchorBlock(HWND hwnd) {
  PlatformState* state = Current();
  if (!state || !state->anchorBlock || !Require(hwnd)) return 0;
  return state->anchorBlock;
}

BOOL WinQueryWindowProcess(HWND hwnd, PPID ppid, PTID ptid) {
  if (!Require(hwnd)) return FALSE;
  if (ppid) *ppid = static_cast<PID>(getpid());
  if (ptid) *ptid = 1;
  return TRUE;
}
