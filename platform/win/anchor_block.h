// The anchor block of the one thread, for WinInitialize and WinTerminate (start/). Internal to platform/.
#pragma once
#include "pm_win.h"

namespace pm::win {

// The thread's anchor block on the running platform, made on the first call; 0 when none runs.
HAB JoinAnchorBlock();
// Destroys the thread's queue and forgets `hab`; false (PMERR_INVALID_HAB) when it is not the anchor block.
bool LeaveAnchorBlock(HAB hab);

}  // namespace pm::win
