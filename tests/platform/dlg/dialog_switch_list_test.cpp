// The switch list: entries are kept and queried, and a window with an entry is titled by it in the
// list of top-level windows the screen shows.
#include <cstring>
#include <string>

#include "platform_test.h"
#include "pm.h"

namespace pm::harness {
namespace {

using PlatformDlgSwitchList = PlatformTest;

std::string ScreenTitleOf(const screen::HeadlessBackend& backend, HWND hwnd) {
  for (const screen::TopLevelWindow& w : backend.TopLevelWindows())
    if (w.window == hwnd) return w.title;
  return "(not shown)";
}

TEST_F(PlatformDlgSwitchList, EntryTitlesTheWindowUntilItIsRemoved) {
  const HWND frame = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "Frame text", WS_VISIBLE, 10, 10, 100, 50, 0, HWND_TOP, 1,
                                     nullptr, nullptr);
  driver().RunUntilIdle();
  const std::string ownTitle = ScreenTitleOf(backend(), frame);  // what the window itself gives
  ASSERT_NE(ownTitle, "(not shown)");

  SWCNTRL control{};
  control.hwnd = frame;
  control.idProcess = 42;
  control.uchVisibility = SWL_VISIBLE;
  control.fbJump = SWL_JUMPABLE;
  std::strcpy(control.szSwtitle, "Kestrova/2");
  const HSWITCH entry = WinAddSwitchEntry(&control);
  ASSERT_NE(entry, 0u);
  driver().RunUntilIdle();
  EXPECT_EQ(ScreenTitleOf(backend(), frame), "Kestrova/2");
  EXPECT_EQ(WinQuerySwitchHandle(frame, 0), entry);
  EXPECT_EQ(WinQuerySwitchHandle(0, 42), entry);

  std::strcpy(control.szSwtitle, "Kestrova/2 - reminders");
  EXPECT_EQ(WinChangeSwitchEntry(entry, &control), 0u);
  SWCNTRL queried{};
  EXPECT_EQ(WinQuerySwitchEntry(entry, &queried), 0u);
  EXPECT_STREQ(queried.szSwtitle, "Kestrova/2 - reminders");
  EXPECT_EQ(queried.hwnd, frame);
  driver().RunUntilIdle();
  EXPECT_EQ(ScreenTitleOf(backend(), frame), "Kestrova/2 - reminders");

  EXPECT_EQ(WinRemoveSwitchEntry(entry), 0u);
  EXPECT_NE(WinRemoveSwitchEntry(entry), 0u);
  EXPECT_NE(WinQuerySwitchEntry(entry, &queried), 0u);
  driver().RunUntilIdle();
  EXPECT_EQ(ScreenTitleOf(backend(), frame), ownTitle);
}

TEST_F(PlatformDlgSwitchList, AFullTitleFieldIsBounded) {
  SWCNTRL control{};
  control.hwnd =
      WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  std::memset(control.szSwtitle, 'x', sizeof control.szSwtitle);  // no terminator
  const HSWITCH entry = WinAddSwitchEntry(&control);
  driver().RunUntilIdle();
  EXPECT_EQ(ScreenTitleOf(backend(), control.hwnd), std::string(sizeof control.szSwtitle, 'x'));
  SWCNTRL queried{};
  ASSERT_EQ(WinQuerySwitchEntry(entry, &queried), 0u);
  EXPECT_EQ(std::strlen(queried.szSwtitle), sizeof queried.szSwtitle - 1);
}

}  // namespace
}  // namespace pm::harness
