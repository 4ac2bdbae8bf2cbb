// DosExecPgm and DosWaitChild on the host's process calls: posix_spawn starts the program itself
// (never through a shell), waitpid collects its end.
//
// EXEC_ASYNCRESULT children keep their result for DosWaitChild, by their id or as any child.
// EXEC_ASYNC (and EXEC_BACKGROUND) children can be waited for by their id only. They are reaped at the
// next DosExecPgm or DosWaitChild once they have ended, so that none is left behind as a zombie; their
// end is kept until a wait by their id takes it or the host gives the id to a new child.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <vector>

#include "dos/argument_block.h"
#include "pm_dos.h"

extern char** environ;

namespace {

struct Children {
  std::vector<pid_t> keepingResult;  // EXEC_ASYNCRESULT
  std::vector<pid_t> discarding;     // EXEC_ASYNC, EXEC_BACKGROUND, still running
  std::map<pid_t, int> reaped;       // discarding children that ended: their wait status
};

Children& children() {
  static Children list;
  return list;
}

bool Contains(const std::vector<pid_t>& list, pid_t pid) {
  return std::find(list.begin(), list.end(), pid) != list.end();
}

void ReapDiscarding() {
  std::erase_if(children().discarding, [](pid_t pid) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) children().reaped[pid] = status;
    return ended != 0;  // ended (reaped now) or no longer ours
  });
}

APIRET FromSpawnError(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ENOEXEC: return ERROR_BAD_FORMAT;
    case ENOMEM:
    case EAGAIN: return ERROR_NOT_ENOUGH_MEMORY;
    case E2BIG: return ERROR_BAD_ENVIRONMENT;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    default: return ERROR_ACCESS_DENIED;
  }
}

RESULTCODES ResultOf(int status) {
  if (WIFEXITED(status)) return {TC_EXIT, static_cast<ULONG>(WEXITSTATUS(status))};
  const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  switch (signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGILL:
    case SIGFPE: return {TC_TRAP, static_cast<ULONG>(signal)};
    case SIGKILL:
    case SIGTERM:
    case SIGINT:
    case SIGHUP: return {TC_KILLPROCESS, static_cast<ULONG>(signal)};
    default: return {TC_EXCEPTION, static_cast<ULONG>(signal)};
  }
}

// waitpid without the interruptions; the pid that ended, 0 (still running, with WNOHANG) or -1.
pid_t Wait(pid_t pid, int& status, int options) {
  pid_t result;
  do {
    result = waitpid(pid, &status, options);
  } while (result < 0 && errno == EINTR);
  return result;
}

// Waits for the child `wanted`, or for any child that keeps its result when it is 0, and forgets it.
// A child without result that ends meanwhile is kept for a wait by its id.
APIRET WaitForEnd(pid_t wanted, int options, int& status, pid_t& ended) {
  Children& list = children();
  while (true) {
    ended = Wait(wanted != 0 ? wanted : -1, status, options);
    if (ended == 0) return ERROR_CHILD_NOT_COMPLETE;
    if (ended < 0) {  // reaped behind our back: it can never be waited for
      std::erase(list.keepingResult, wanted);
      std::erase(list.discarding, wanted);
      return ERROR_WAIT_NO_CHILDREN;
    }
    if (wanted != 0 || Contains(list.keepingResult, ended)) break;
    if (Contains(list.discarding, ended)) list.reaped[ended] = status;
    std::erase(list.discarding, ended);
  }
  std::erase(list.keepingResult, ended);
  std::erase(list.discarding, ended);
  return NO_ERROR;
}

void CopyBounded(PCHAR target, LONG size, PCSZ text) {
  if (!target || size <= 0) return;
  const size_t length = std::min(std::strlen(text), static_cast<size_t>(size) - 1);
  std::memcpy(target, text, length);
  target[length] = '\0';
}

}  // namespace

APIRET DosExecPgm(PCHAR pObjname, LONG cbObjname, ULONG execFlag, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes, PCSZ pName) {
  if (!pName || !pRes) return ERROR_INVALID_PARAMETER;
  if (execFlag != EXEC_SYNC && execFlag != EXEC_ASYNC && execFlag != EXEC_ASYNCRESULT && execFlag != EXEC_BACKGROUND)
    return ERROR_INVALID_FUNCTION;
  ReapDiscarding();

  std::vector<std::string> arguments = pm::dos::SplitArgumentBlock(pArg, pName);
  std::vector<std::string> environment = pm::dos::SplitEnvironmentBlock(pEnv);
  std::vector<char*> argv = pm::dos::NullTerminated(arguments);
  std::vector<char*> envp = pm::dos::NullTerminated(environment);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, pName, nullptr, nullptr, argv.data(), pEnv ? envp.data() : environ);
  if (error != 0) {
    CopyBounded(pObjname, cbObjname, pName);
    return FromSpawnError(error);
  }

  if (execFlag == EXEC_SYNC) {
    int status = 0;
    if (Wait(pid, status, 0) != pid) return ERROR_INVALID_PROCID;
    *pRes = ResultOf(status);
    return NO_ERROR;
  }
  children().reaped.erase(pid);  // an earlier child's id, now given to this one
  (execFlag == EXEC_ASYNCRESULT ? children().keepingResult : children().discarding).push_back(pid);
  *pRes = {static_cast<ULONG>(pid), 0};
  return NO_ERROR;
}

// DCWA_PROCESSTREE waits for the child alone, as DCWA_PROCESS does: its descendants are not ours.
APIRET DosWaitChild(ULONG action, ULONG option, PRESULTCODES pres, PPID ppid, PID pid) {
  if ((action != DCWA_PROCESS && action != DCWA_PROCESSTREE) || (option != DCWW_WAIT && option != DCWW_NOWAIT))
    return ERROR_INVALID_PARAMETER;
  ReapDiscarding();
  Children& list = children();
  const pid_t wanted = static_cast<pid_t>(pid);
  int status = 0;
  pid_t ended = wanted;
  if (const auto kept = list.reaped.find(wanted); wanted != 0 && kept != list.reaped.end()) {
    status = kept->second;
    list.reaped.erase(kept);
  } else {
    if (wanted != 0 && !Contains(list.keepingResult, wanted) && !Contains(list.discarding, wanted))
      return ERROR_INVALID_PROCID;
    if (wanted == 0 && list.keepingResult.empty()) return ERROR_WAIT_NO_CHILDREN;
    const APIRET rc = WaitForEnd(wanted, option == DCWW_NOWAIT ? WNOHANG : 0, status, ended);
    if (rc != NO_ERROR) return rc;
  }
  if (pres) *pres = ResultOf(status);
  if (ppid) *ppid = static_cast<PID>(ended);
  return NO_ERROR;
}
