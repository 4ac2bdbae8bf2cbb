// A destroyed window gives back what it held: its slot in the window table is kept for the next
// window, but not the buffer of its text, however long the text was.
#include <gtest/gtest.h>

#include <string>

#include "heap_in_use.h"
#include "platform_test.h"
#include "pm.h"

namespace kestrova::test {
namespace {

using WindowMemoryTest = pm::harness::PlatformTest;

HWND CreateFrame(const std::string& text) {
  return WinCreateWindow(HWND_DESKTOP, WC_FRAME, text.c_str(), 0, 0, 0, 100, 20, 0, HWND_TOP, 1, nullptr, nullptr);
}

TEST_F(WindowMemoryTest, ADestroyedWindowsTextIsGivenBack) {
  // The first window makes the slot that the second one reuses.
  ASSERT_TRUE(WinDestroyWindow(CreateFrame("short")));
  const std::size_t before = HeapInUse();
  const HWND window = CreateFrame(std::string(4000, 'x'));
  ASSERT_NE(window, 0u);
  EXPECT_GT(HeapInUse(), before + 4000);
  ASSERT_TRUE(WinDestroyWindow(window));
  EXPECT_EQ(HeapInUse(), before);
}

}  // namespace
}  // namespace kestrova::test
