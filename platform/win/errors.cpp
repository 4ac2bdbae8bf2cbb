#include "win/errors.h"

#include "win/platform_state.h"

namespace pm::win {

void RecordError(ERRORID error) {
  if (PlatformState* state = Current()) state->lastError = (SEVERITY_ERROR << 16) | error;
}

void ClearError() { RestoreError(0); }

ERRORID PendingError() {
  const PlatformState* state = Current();
  return state ? state->lastError : 0;
}

void RestoreError(ERRORID recorded) {
  if (PlatformState* state = Current()) state->lastError = recorded;
}

}  // namespace pm::win

ERRORID WinGetLastError(HAB) {
  pm::win::PlatformState* state = pm::win::Current();
  if (!state) return 0;
  const ERRORID error = state->lastError;
  state->lastError = 0;
  return error;
}
