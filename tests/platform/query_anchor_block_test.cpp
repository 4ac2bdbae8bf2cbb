// WinQueryAnchorBlock: every window of the one thread answers its anchor block; a destroyed or
// made-up handle answers 0 with PMERR_INVALID_HWND.
#include "wm_test_support.h"

namespace pm::harness {
namespace {

using PlatformQueryAnchorBlock = WindowManagerTest;

TEST_F(PlatformQueryAnchorBlock, WindowsAnswerTheirThreadsAnchorBlockAndStaleHandlesZero) {
  const HWND top = Create(HWND_DESKTOP, 0, 0, 40, 30);
  const HWND child = Create(top, 5, 5, 10, 10);
  EXPECT_EQ(WinQueryAnchorBlock(top), hab());
  EXPECT_EQ(WinQueryAnchorBlock(child), hab());
  EXPECT_EQ(WinQueryAnchorBlock(HWND_DESKTOP), hab());

  ASSERT_TRUE(WinDestroyWindow(top));
  EXPECT_EQ(WinQueryAnchorBlock(child), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HWND);
  EXPECT_EQ(WinQueryAnchorBlock(0x12345678), 0u);
}

}  // namespace
}  // namespace pm::harness
