// HK_MSGFILTER hooks on the one queue: the modal loops pass every message they take through them.
#include <algorithm>

#include "win/errors.h"
#include "win/platform_state.h"

using namespace pm::win;

namespace {

bool ValidQueue(const PlatformState& state, HMQ hmq) {
  return state.queue && (hmq == state.queue || hmq == HMQ_CURRENT);
}

}  // namespace

BOOL WinSetHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE) {
  PlatformState* state = Current();
  if (!state || !ValidQueue(*state, hmq)) return Fail(PMERR_INVALID_HMQ, FALSE);
  if (iHook != HK_MSGFILTER || !pfnHook) return Fail(PMERR_INVALID_HOOK, FALSE);
  state->hooks.insert(state->hooks.begin(), {state->queue, reinterpret_cast<PFNMSGFILTERHOOK>(pfnHook)});
  return TRUE;
}

BOOL WinReleaseHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE) {
  PlatformState* state = Current();
  if (!state || !ValidQueue(*state, hmq)) return Fail(PMERR_INVALID_HMQ, FALSE);
  if (iHook != HK_MSGFILTER) return Fail(PMERR_INVALID_HOOK, FALSE);
  const auto procedure = reinterpret_cast<PFNMSGFILTERHOOK>(pfnHook);
  const auto it = std::find_if(state->hooks.begin(), state->hooks.end(),
                               [&](const MessageFilterHook& h) { return h.procedure == procedure; });
  if (it == state->hooks.end()) return Fail(PMERR_INVALID_HOOK, FALSE);
  state->hooks.erase(it);
  return TRUE;
}

// Hooks run newest first; the first that answers TRUE swallows the message.
BOOL WinCallMsgFilter(HAB hab, PQMSG pqmsg, ULONG msgf) {
  PlatformState* state = Current();
  if (!state || !pqmsg) return FALSE;
  const std::vector<MessageFilterHook> hooks = state->hooks;  // a hook may set or release hooks
  for (const MessageFilterHook& hook : hooks)
    if (hook.procedure(hab, pqmsg, msgf)) return TRUE;
  return FALSE;
}
