// Starting other programs and waiting for them.
#pragma once
#include <cstdint>

#include "pm_types.h"

struct GuiString;

// Starts `program` itself (no command interpreter) with the argument text `arguments` (may be missing),
// which the child receives split into its arguments. `startMode` is a DosExecPgm mode (EXEC_SYNC,
// EXEC_ASYNC, EXEC_ASYNCRESULT ...). EXEC_SYNC gives the program's exit code, the other modes the
// new process's id; -1 when the program could not be started, or ended by a signal or fault.
int32_t GuiRunProgram(const GuiString* program, const GuiString* arguments, ULONG startMode);

// Waits for the child `processId` (any asynchronous start) when `wait` is not 0, or only looks when it is
// 0. The child's exit code; -1 when it is still running, is no child, or ended by a signal or fault.
int32_t GuiWaitProgram(PID processId, USHORT wait);
