// The message-trace lines: named messages, property requests with their number, runtime messages,
// the messages that come with every mouse movement (no line) and every other id in hexadecimal.
#include <gtest/gtest.h>

#include <string>

#include "gui_messages.h"
#include "gui_trace.h"
#include "pm_win.h"

namespace {

std::string TraceLine(const char* window, ULONG msg, ULONG mp1) {
  testing::internal::CaptureStderr();
  GuiTraceMessage(window, msg, MPFROMLONG(mp1));
  return testing::internal::GetCapturedStderr();
}

TEST(RuntimeTrace, OneLinePerMessageWithItsName) {
  const struct {
    ULONG msg;
    ULONG mp1;
    const char* line;
  } cases[] = {
      {WM_CREATE, 0, "Main: WM_CREATE\n"},
      {WM_NULL, 0, "Main: WM_NULL\n"},
      {WM_CONTROL, 0x00010BB9, "Main: WM_CONTROL\n"},
      {0x59, 0, "Main: WM_QUERYFRAMECTLCOUNT\n"},
      {WM_BUTTON1DOWN, 0, "Main: WM_BUTTON1DOWN\n"},
      {WM_GUISETPROPERTY, (15u << 16) | 3001, "Main: WM_GUISETPROPERTY(15)\n"},
      {WM_GUIGETPROPERTY, (65535u << 16) | 1, "Main: WM_GUIGETPROPERTY(65535)\n"},
      {WM_GUISETPROPERTY, 14u << 16, "Main: WM_GUISETPROPERTY(14)\n"},  // only the get of the pointer is silent
      {WM_GUIWINDOWLOADED, 0, "Main: WM_GUIWINDOWLOADED\n"},
      {WM_GUITHREADENDED, 0, "Main: WM_GUITHREADENDED\n"},
      {WM_GUIQUERYQUIT, 0, "Main: 00001008\n"},
      {0x03, 0, "Main: 00000003\n"},
      {0x7FFF1234, 0, "Main: 7FFF1234\n"},
      // These come with every mouse movement: no line.
      {WM_MOUSEMOVE, 0, ""},
      {0x0C, 0, ""},
      {0x38, 0, ""},
      {WM_GUIGETPROPERTY, (14u << 16) | 3001, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TraceLine("Main", c.msg, c.mp1), c.line) << std::hex << c.msg;
}

TEST(RuntimeTrace, AWindowNameTooLongForTheLineIsCutAndTheMessageKept) {
  const std::string longest(229, 'w');  // leaves room for the longest message part
  EXPECT_EQ(TraceLine(longest.c_str(), WM_GUIGETPROPERTY, 65535u << 16), longest + ": WM_GUIGETPROPERTY(65535)\n");
  const std::string overlong(1000, 'w');
  EXPECT_EQ(TraceLine(overlong.c_str(), WM_CREATE, 0), std::string(244, 'w') + ": WM_CREATE\n");
}

}  // namespace
