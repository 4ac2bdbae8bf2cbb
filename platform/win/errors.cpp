#include "win/errors.h"

#include "win/platform_state.h"

namespace pm::win {

void RecordError(ERRORID error) {
  if (PlatformState* state = Current()) state->lastError = (SEVERITY_ERROR << 16) | error;
}

}  // namespace pm::win

ERRORID WinGetLastError(HAB) {
  pm::win::PlatformState* state = pm::win::Current();
  if (!state) return 0;
  const ERRORID error = state->lastError;
  state->lastError = 0;
  return error;
}
