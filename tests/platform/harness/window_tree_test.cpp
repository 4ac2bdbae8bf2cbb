// Reading the window tree: structure, state and the readable text that failed waits print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "failure_screen.h"
#include "platform_test.h"

namespace pm::harness {
namespace {

class PlatformHarnessWindowTree : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    parent = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "Parent", WS_VISIBLE, 100, 100, 200, 150, 0, HWND_TOP, 10,
                             nullptr, nullptr);
    first = Child("First", 11, WS_VISIBLE, 10);
    second = Child("Second", 12, WS_VISIBLE | WS_DISABLED, 70);
    hidden = Child("Hidden", 13, 0, 130);
    ASSERT_TRUE(parent && first && second && hidden);
  }
  HWND Child(const char* text, ULONG id, ULONG style, LONG x) {
    return WinCreateWindow(parent, WC_STATIC, text, style, x, 10, 50, 20, parent, HWND_TOP, id, nullptr, nullptr);
  }
  HWND parent = 0, first = 0, second = 0, hidden = 0;
};

TEST_F(PlatformHarnessWindowTree, ReadsStructureAndState) {
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, first));
  const WindowInfo tree = driver().Tree(parent);
  EXPECT_EQ(tree.text, "Parent");
  EXPECT_EQ(ReadableClassName(tree.className), "static");
  ASSERT_EQ(tree.children.size(), 3u);
  // Topmost first: the last one created in front.
  EXPECT_EQ(tree.children[0].hwnd, hidden);
  EXPECT_EQ(tree.children[2].hwnd, first);

  const WindowInfo& one = tree.children[2];
  EXPECT_EQ(one.id, 11);
  EXPECT_EQ(one.rect.xLeft, 10);
  EXPECT_EQ(one.rect.xRight, 60);
  EXPECT_EQ(one.screenRect.xLeft, 110);
  EXPECT_EQ(one.screenRect.yTop, 130);
  EXPECT_TRUE(one.visible && one.enabled && one.focus);
  EXPECT_FALSE(tree.children[1].enabled);
  EXPECT_FALSE(tree.children[0].visible);
  EXPECT_FALSE(tree.children[1].focus);
}

TEST_F(PlatformHarnessWindowTree, DescribesOneIndentedLinePerWindow) {
  const std::string text = driver().TreeText(parent);
  EXPECT_NE(text.find("static id=10 \"Parent\" visible enabled at (100,100) 200x150"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  static id=12 \"Second\" visible disabled at (70,10) 50x20 on screen (170,110)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n  static id=13 \"Hidden\" hidden enabled"), std::string::npos) << text;
}

TEST_F(PlatformHarnessWindowTree, FindsOnlyVisibleWindowsByText) {
  EXPECT_EQ(FindVisibleWindowWithText("Second"), second);
  EXPECT_EQ(FindVisibleWindowWithText("Hidden"), 0u);
  EXPECT_EQ(FindVisibleWindowWithText("Secon"), 0u) << "the whole text must match";
  WinShowWindow(parent, FALSE);
  EXPECT_EQ(FindVisibleWindowWithText("Second"), 0u) << "a hidden parent hides its children";
}

TEST(PlatformHarnessFailureScreen, PathComesFromTheEnvironmentAndIsSafe) {
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "kestrova-screens-test";
  std::filesystem::remove_all(directory);
  ASSERT_EQ(setenv(kTestScreensVariable, directory.c_str(), 1), 0);
  const std::string path = FailureScreenPath(*::testing::UnitTest::GetInstance()->current_test_info());
  unsetenv(kTestScreensVariable);
  EXPECT_EQ(path, (directory / "PlatformHarnessFailureScreen.PathComesFromTheEnvironmentAndIsSafe.png").string());
  EXPECT_TRUE(std::filesystem::is_directory(directory)) << "the directory is created";
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace pm::harness
