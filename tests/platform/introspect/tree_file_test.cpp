// The window tree file: written when the queue goes idle, and only through a new file of its own,
// never through a link or a leftover file planted under the name of its temporary.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform_test.h"
#include "pm_win.h"
#include "scoped_environment.h"

namespace {

class PlatformTreeFileTest : public pm::harness::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    char pattern[] = "/tmp/kestrova-tree-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    treeFile_ = directory_ + "/tree.json";
    environment_.emplace("PM_TREE_FILE", treeFile_.c_str());
  }
  void TearDown() override {
    environment_.reset();
    std::filesystem::remove_all(directory_);
    PlatformTest::TearDown();
  }

  // The temporary the writer tries `attempt`-th.
  std::string Temporary(int attempt) const {
    return treeFile_ + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
  }
  // A top-level window, then its messages until the timer's: the timer comes due only after the
  // queue has gone idle, when the idle step has run.
  void ShowWindowAndGoIdle(PCSZ text) {
    const HWND window =
        WinCreateWindow(HWND_DESKTOP, WC_STATIC, text, WS_VISIBLE, 10, 10, 80, 20, 0, HWND_TOP, 7, nullptr, nullptr);
    ASSERT_NE(WinStartTimer(hab(), window, 1, 10), 0u);
    for (QMSG qmsg{}; WinGetMsg(hab(), &qmsg, 0, 0, 0) && qmsg.msg != WM_TIMER;) WinDispatchMsg(hab(), &qmsg);
  }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::string directory_, treeFile_;
  std::optional<pm::harness::ScopedEnvironment> environment_;
};

// Each test shows a text of its own: the writer remembers the tree it last wrote while the process
// runs, and would not write the same tree again.
TEST_F(PlatformTreeFileTest, TheIdleQueueWritesTheTree) {
  ShowWindowAndGoIdle("Tree probe");
  EXPECT_NE(Read(treeFile_).find("\"text\":\"Tree probe\""), std::string::npos) << Read(treeFile_);
  EXPECT_FALSE(std::filesystem::exists(Temporary(0))) << "renamed over the tree file";
}

TEST_F(PlatformTreeFileTest, ALinkOrAFileUnderTheTemporarysNameIsLeftAlone) {
  const std::string victim = directory_ + "/victim";
  std::ofstream(victim) << "victim";
  ASSERT_EQ(symlink(victim.c_str(), Temporary(0).c_str()), 0);
  std::ofstream(Temporary(1)) << "leftover";

  ShowWindowAndGoIdle("Planted names");
  EXPECT_EQ(Read(victim), "victim") << "nothing written through the link";
  EXPECT_TRUE(std::filesystem::is_symlink(Temporary(0)));
  EXPECT_EQ(Read(Temporary(1)), "leftover");
  EXPECT_NE(Read(treeFile_).find("\"text\":\"Planted names\""), std::string::npos) << "written through a third name";
  EXPECT_FALSE(std::filesystem::exists(Temporary(2)));
}

}  // namespace
