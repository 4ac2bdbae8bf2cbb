// DosExecPgm and DosWaitChild on real child processes, and the splitting of the argument block.
// Children that must stay running wait on a FIFO that the test writes to: nothing sleeps.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "dos/argument_block.h"
#include "pm_dos.h"

namespace {

// "program\0arguments\0\0" as DosExecPgm takes it.
std::string Block(const std::string& program, const std::string& arguments) {
  return program + '\0' + arguments + '\0' + '\0';
}

APIRET Exec(ULONG mode, const std::string& program, const std::string& arguments, RESULTCODES& result,
            const char* environment = nullptr) {
  const std::string block = Block(program, arguments);
  char failed[100] = {};
  return DosExecPgm(failed, sizeof failed, mode, block.c_str(), environment, &result, program.c_str());
}

struct SyncCase {
  const char* program;
  const char* arguments;
  ULONG termination;
  ULONG result;
};

void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.program << ' ' << c.arguments; }

class PlatformDosExecTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(PlatformDosExecTest, SyncStartGivesTheChildsEnd) {
  const SyncCase& c = GetParam();
  RESULTCODES result{99, 99};
  ASSERT_EQ(Exec(EXEC_SYNC, c.program, c.arguments, result), NO_ERROR);
  EXPECT_EQ(result.codeTerminate, c.termination);
  EXPECT_EQ(result.codeResult, c.result);
}

// `test` answers 0 only when its arguments arrive exactly as split: quotes group, blanks separate.
INSTANTIATE_TEST_SUITE_P(Programs, PlatformDosExecTest,
                         ::testing::Values(SyncCase{"/bin/true", "", TC_EXIT, 0},
                                           SyncCase{"/bin/false", "", TC_EXIT, 1},
                                           SyncCase{"/bin/sh", "-c \"exit 3\"", TC_EXIT, 3},
                                           SyncCase{"/usr/bin/test", "\"a b\" =  \"a b\"", TC_EXIT, 0},
                                           SyncCase{"/usr/bin/test", "a = \"a \"", TC_EXIT, 1},
                                           SyncCase{"/bin/sh", "-c \"kill -TERM $$\"", TC_KILLPROCESS, 15}));

TEST(PlatformDosExecErrorsTest, AFailingStartReturnsAnErrorAndNamesTheProgram) {
  RESULTCODES result{};
  const std::string block = Block("/no/such/program", "");
  char failed[8] = {};
  EXPECT_EQ(DosExecPgm(failed, sizeof failed, EXEC_SYNC, block.c_str(), nullptr, &result, "/no/such/program"),
            ERROR_FILE_NOT_FOUND);
  EXPECT_STREQ(failed, "/no/suc");  // bounded by the buffer
  // A file that is no program: not executable, or executable without a format the host knows.
  char path[] = "/tmp/kestrova-not-a-program-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "\x01\x02 not a program\n", 18), 18);
  close(fd);
  ASSERT_EQ(chmod(path, 0600), 0);
  EXPECT_EQ(DosExecPgm(nullptr, 0, EXEC_SYNC, nullptr, nullptr, &result, path), ERROR_ACCESS_DENIED);
  ASSERT_EQ(chmod(path, 0700), 0);
  EXPECT_EQ(DosExecPgm(nullptr, 0, EXEC_SYNC, nullptr, nullptr, &result, path), ERROR_BAD_FORMAT);
  unlink(path);
  EXPECT_EQ(DosExecPgm(nullptr, 0, EXEC_TRACE, nullptr, nullptr, &result, "/bin/true"), ERROR_INVALID_FUNCTION);
  EXPECT_EQ(DosExecPgm(nullptr, 0, EXEC_SYNC, nullptr, nullptr, nullptr, "/bin/true"), ERROR_INVALID_PARAMETER);
}

TEST(PlatformDosExecErrorsTest, AnEnvironmentBlockReplacesTheInheritedOne) {
  RESULTCODES result{};
  const char environment[] = "KESTROVA_CODE=5\0OTHER=x\0";  // the literal's own zero ends the block
  ASSERT_EQ(Exec(EXEC_SYNC, "/bin/sh", "-c \"exit $KESTROVA_CODE\"", result, environment), NO_ERROR);
  EXPECT_EQ(result.codeResult, 5u);
}

// A child that runs until the test writes its exit code into a FIFO.
class PlatformDosWaitChildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestrova-dos-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    fifo_ = directory_ + "/exit-code";
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
  }
  void TearDown() override {
    unlink(fifo_.c_str());
    rmdir(directory_.c_str());
  }

  PID StartWaiting(ULONG mode) {
    RESULTCODES started{};
    EXPECT_EQ(Exec(mode, "/bin/sh", "-c \"read code < " + fifo_ + "; exit $code\"", started), NO_ERROR);
    EXPECT_GT(started.codeTerminate, 0u);
    return started.codeTerminate;
  }

  // Blocks until the child opens the FIFO, then lets it end with `code`.
  void LetEnd(int code) {
    const int fd = open(fifo_.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string line = std::to_string(code) + "\n";
    ASSERT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    close(fd);
  }

  std::string directory_;
  std::string fifo_;
};

// With or without a kept result, an asynchronous child is waited for by its id.
TEST_F(PlatformDosWaitChildTest, AsyncChildIsNotCompleteUntilItEnds) {
  for (const ULONG mode : {EXEC_ASYNCRESULT, EXEC_ASYNC}) {
    const PID pid = StartWaiting(mode);
    RESULTCODES result{};
    PID ended = 0;
    EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_NOWAIT, &result, &ended, pid), ERROR_CHILD_NOT_COMPLETE) << mode;
    LetEnd(7);
    ASSERT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, pid), NO_ERROR) << mode;
    EXPECT_EQ(ended, pid) << mode;
    EXPECT_EQ(result.codeTerminate, static_cast<ULONG>(TC_EXIT)) << mode;
    EXPECT_EQ(result.codeResult, 7u) << mode;
    // Its result was collected: it is no longer a child to wait for.
    EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_NOWAIT, &result, &ended, pid), ERROR_INVALID_PROCID) << mode;
  }
}

TEST_F(PlatformDosWaitChildTest, WaitingForAnyChildTakesTheOneThatEnded) {
  const PID pid = StartWaiting(EXEC_ASYNCRESULT);
  LetEnd(4);
  RESULTCODES result{};
  PID ended = 0;
  ASSERT_EQ(DosWaitChild(DCWA_PROCESSTREE, DCWW_WAIT, &result, &ended, 0), NO_ERROR);
  EXPECT_EQ(ended, pid);
  EXPECT_EQ(result.codeResult, 4u);
  EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, 0), ERROR_WAIT_NO_CHILDREN);
}

TEST_F(PlatformDosWaitChildTest, AChildStartedWithoutResultIsNoneOfAnyChild) {
  const PID pid = StartWaiting(EXEC_ASYNC);
  RESULTCODES result{};
  PID ended = 0;
  EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, 0), ERROR_WAIT_NO_CHILDREN);
  EXPECT_EQ(DosWaitChild(DCWA_PROCESS, 7, &result, &ended, pid), ERROR_INVALID_PARAMETER);
  LetEnd(0);
  EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, pid), NO_ERROR);
}

// The next start reaps a child without result that has ended; a later wait by its id still gets its end.
TEST_F(PlatformDosWaitChildTest, AChildWithoutResultReapedBeforeTheWaitKeepsItsEnd) {
  const PID pid = StartWaiting(EXEC_BACKGROUND);
  LetEnd(9);
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);  // ended, not reaped
  RESULTCODES result{};
  ASSERT_EQ(Exec(EXEC_SYNC, "/bin/true", "", result), NO_ERROR);
  EXPECT_EQ(waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), -1) << "no zombie is left behind";
  PID ended = 0;
  ASSERT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_NOWAIT, &result, &ended, pid), NO_ERROR);
  EXPECT_EQ(ended, pid);
  EXPECT_EQ(result.codeResult, 9u);
  EXPECT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_NOWAIT, &result, &ended, pid), ERROR_INVALID_PROCID);
}

// A child without result never counts as any child, whether it ends before or during the wait.
TEST_F(PlatformDosWaitChildTest, WaitingForAnyChildLeavesAChildWithoutResultToItsId) {
  const PID withoutResult = StartWaiting(EXEC_ASYNC);
  RESULTCODES result{};
  ASSERT_EQ(Exec(EXEC_ASYNCRESULT, "/bin/sh", "-c \"echo 2 > " + fifo_ + "; exit 1\"", result), NO_ERROR);
  const PID withResult = result.codeTerminate;
  PID ended = 0;
  ASSERT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, 0), NO_ERROR);
  EXPECT_EQ(ended, withResult);
  EXPECT_EQ(result.codeResult, 1u);
  ASSERT_EQ(DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &result, &ended, withoutResult), NO_ERROR);
  EXPECT_EQ(ended, withoutResult);
  EXPECT_EQ(result.codeResult, 2u);
}

struct SplitCase {
  std::string block;
  std::vector<std::string> argv;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  for (const char ch : c.block) *out << (ch ? ch : '|');
}

class PlatformDosArgumentBlockTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PlatformDosArgumentBlockTest, SplitsIntoArgv) {
  EXPECT_EQ(pm::dos::SplitArgumentBlock(GetParam().block.c_str(), "/bin/prog"), GetParam().argv);
}

using Strings = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Blocks, PlatformDosArgumentBlockTest,
    ::testing::Values(SplitCase{Block("prog", ""), Strings{"prog"}},
                      SplitCase{std::string("prog\0\0", 6), Strings{"prog"}},
                      SplitCase{Block("prog", "  one \t two  "), Strings{"prog", "one", "two"}},
                      SplitCase{Block("prog", "\"a b\" c\"d e\"f"), Strings{"prog", "a b", "cd ef"}},
                      SplitCase{Block("prog", "\"\" say \\\"hi\\\""), Strings{"prog", "", "say", "\"hi\""}},
                      SplitCase{Block("", "x"), Strings{"/bin/prog", "x"}}));

TEST(PlatformDosArgumentBlockTest, WithoutABlockTheProgramIsTheOnlyArgument) {
  EXPECT_EQ(pm::dos::SplitArgumentBlock(nullptr, "/bin/prog"), Strings{"/bin/prog"});
  const char environment[] = "A=1\0B=two words\0";
  EXPECT_EQ(pm::dos::SplitEnvironmentBlock(environment), (Strings{"A=1", "B=two words"}));
  EXPECT_TRUE(pm::dos::SplitEnvironmentBlock(nullptr).empty());
}

TEST(PlatformDosInfoBlocksTest, ProcessBlockNamesThisProcess) {
  PTIB thread = nullptr;
  PPIB process = nullptr;
  ASSERT_EQ(DosGetInfoBlocks(&thread, &process), NO_ERROR);
  ASSERT_NE(process, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(process->pib_ulpid, static_cast<PID>(getpid()));
  EXPECT_EQ(process->pib_ulppid, static_cast<PID>(getppid()));
  EXPECT_EQ(thread->tib_ptib2->tib2_ultid, 1u);
  // Program name, zero, arguments, zero, zero.
  const std::string program = process->pib_pchcmd;
  EXPECT_NE(program.find("platform_tests"), std::string::npos) << program;
  const char* arguments = process->pib_pchcmd + program.size() + 1;
  EXPECT_EQ(arguments[std::string(arguments).size() + 1], '\0');
  EXPECT_EQ(DosGetInfoBlocks(nullptr, nullptr), NO_ERROR);
}

}  // namespace
