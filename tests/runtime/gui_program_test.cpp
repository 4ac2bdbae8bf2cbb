// GuiRunProgram and GuiWaitProgram on real child processes. The programs are started directly, so a
// shell appears only where a test names /bin/sh as the program.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "gui_alloc.h"
#include "gui_program.h"
#include "pm_dos.h"
#include "scoped_text.h"

namespace {

// Runs a program from plain C strings; a null argument pointer becomes the missing value. The
// wrapped strings live only until GuiRunProgram returns, also when the child goes on running.
int32_t Start(const char* program, const char* arguments, ULONG mode = EXEC_SYNC) {
  ScopedText path(program);
  ScopedText text(arguments);
  return GuiRunProgram(path.get(), text.get(), mode);
}

struct SyncCase {
  const char* program;
  const char* arguments;  // nullptr: missing
  int32_t result;
};

TEST(RuntimeProgram, SyncStartGivesTheExitCode) {
  // Double quotes group and disappear, so "a b" reaches the program as one argument and the
  // comparison gives 0. Single quotes and semicolons are ordinary characters: 'a' keeps its
  // quotes, differs from a, and gives 1. A shell would have ended the command at the semicolon.
  const SyncCase cases[] = {
      {"/bin/true", nullptr, 0},
      {"/bin/true", "", 0},
      {"/bin/sh", "-c \"exit 3\"", 3},
      // The argument text arrives split as the platform splits it, with nothing interpreted.
      {"/usr/bin/test", "\"a b\" = \"a b\"", 0},
      {"/usr/bin/test", "a;false = a;false", 0},
      {"/usr/bin/test", "'a' = a", 1},
  };
  for (const SyncCase& c : cases)
    EXPECT_EQ(Start(c.program, c.arguments), c.result) << c.program << ' ' << (c.arguments ? c.arguments : "<missing>");
}

TEST(RuntimeProgram, AProgramThatCannotStartGivesMinusOneAndNoChild) {
  for (const ULONG mode : {EXEC_SYNC, EXEC_ASYNC, EXEC_ASYNCRESULT}) {
    EXPECT_EQ(Start("/no/such/program", "x", mode), -1) << mode;
    EXPECT_EQ(Start("", nullptr, mode), -1) << mode;
  }
  ScopedText missing(nullptr);
  EXPECT_EQ(GuiRunProgram(missing.get(), missing.get(), EXEC_SYNC), -1);
  // Waiting for any child must fail with ECHILD, which shows that no failed start left a process
  // behind. This also relies on other tests in the same process having collected their children.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(RuntimeProgram, AFailedArgumentBlockGivesMinusOne) {
  // The program would otherwise end with 0, so -1 can only come from the failed allocation. The
  // setting outlasts the call and has to be switched off again for the tests that follow.
  GuiAllocFailAfter(0);
  EXPECT_EQ(Start("/bin/true", "x"), -1);
  GuiAllocFailAfter(-1);
}

TEST(RuntimeProgram, AChildEndedBySignalIsAFailure) {
  // The shell replaces $$ with its own process id and so kills itself. There is no exit code then,
  // and the result is the same -1 as for a failed start.
  EXPECT_EQ(Start("/bin/sh", "-c \"kill -KILL $$\""), -1);
  EXPECT_EQ(Start("/bin/sh", "-c \"kill -SEGV $$\""), -1);
}

TEST(RuntimeProgram, AnAsynchronousChildIsWaitedFor) {
  for (const ULONG mode : {EXEC_ASYNC, EXEC_ASYNCRESULT}) {
    const int32_t pid = Start("/bin/sh", "-c \"exit 5\"", mode);
    ASSERT_GT(pid, 0) << mode;
    // The first wait collects the child and gets 5; after that the id no longer belongs to a
    // child, so the second one fails.
    EXPECT_EQ(GuiWaitProgram(static_cast<PID>(pid), 1), 5) << mode;
    EXPECT_EQ(GuiWaitProgram(static_cast<PID>(pid), 1), -1) << mode << ": its end was taken";
  }
}

TEST(RuntimeProgram, WaitingWithoutBlockingForARunningChildFails) {
  const int32_t pid = Start("/bin/sleep", "1000", EXEC_ASYNCRESULT);
  ASSERT_GT(pid, 0);
  // The 0 asks for the state without waiting. It must not use up the child, because the calls
  // below still have to collect it after the kill.
  EXPECT_EQ(GuiWaitProgram(static_cast<PID>(pid), 0), -1);
  EXPECT_EQ(Start("/bin/kill", ("-KILL " + std::to_string(pid)).c_str()), 0);
  EXPECT_EQ(GuiWaitProgram(static_cast<PID>(pid), 1), -1) << "killed, not an exit code";
  EXPECT_EQ(GuiWaitProgram(static_cast<PID>(pid), 1), -1) << "collected: no longer a child";
}

}  // namespace
