// Programs start through DosExecPgm with the argument block "program\0arguments\0\0"; the platform
// starts the program directly and splits the argument text into the child's arguments.
#include "gui_program.h"

#include <cstring>

#include "gui_alloc.h"
#include "gui_string.h"
#include "pm_dos.h"

namespace {

const char* TextOf(const GuiString* value) {
  const char* text = value ? GuiStrText(value) : nullptr;
  return text ? text : "";
}

// "program\0arguments\0\0"; without arguments "program\0\0". nullptr when it cannot be allocated.
char* NewArgumentBlock(const char* program, const char* arguments) {
  const size_t programSize = std::strlen(program) + 1;
  const size_t argumentsSize = *arguments ? std::strlen(arguments) + 1 : 0;
  char* block = static_cast<char*>(GuiAlloc(programSize + argumentsSize + 1));
  if (!block) return nullptr;
  std::memcpy(block, program, programSize);
  std::memcpy(block + programSize, arguments, argumentsSize);
  block[programSize + argumentsSize] = '\0';
  return block;
}

// An ordinary end gives the exit code; a signal or fault is no result the caller can tell from one.
int32_t ExitCodeOf(const RESULTCODES& result) {
  return result.codeTerminate == TC_EXIT ? static_cast<int32_t>(result.codeResult) : -1;
}

}  // namespace

int32_t GuiRunProgram(const GuiString* program, const GuiString* arguments, ULONG startMode) {
  const char* path = TextOf(program);
  char* block = NewArgumentBlock(path, TextOf(arguments));
  if (!block) return -1;
  char failedModule[100];
  RESULTCODES result{};
  const APIRET rc = DosExecPgm(failedModule, sizeof failedModule, startMode, block, nullptr, &result, path);
  GuiFree(block);
  if (rc != NO_ERROR) return -1;
  return startMode == EXEC_SYNC ? ExitCodeOf(result) : static_cast<int32_t>(result.codeTerminate);
}

int32_t GuiWaitProgram(PID processId, USHORT wait) {
  RESULTCODES result{};
  PID ended = 0;
  const APIRET rc = DosWaitChild(DCWA_PROCESS, wait ? DCWW_WAIT : DCWW_NOWAIT, &result, &ended, processId);
  return rc == NO_ERROR ? ExitCodeOf(result) : -1;
}
