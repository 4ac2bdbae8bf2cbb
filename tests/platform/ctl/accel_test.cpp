// Accelerators: which keys a table entry takes, tables by handle and the queue's table, and the
// translation before dispatch that brings a frame's commands to its client.
#include "ctl/accel_tables.h"
#include "frame_fixture.h"
#include "screen/screen_backend.h"

namespace pm::harness {
namespace {

using PlatformCtlAccelTest = FrameTest;

QMSG Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode = 0) {
  return QMSG{
      1,  WM_CHAR, MPFROMLONG(flags | (1u << 16) | (ULONG{scanCode} << 24)), MPFROM2SHORT(character, virtualKey), 0,
      {}, 0};
}

TEST(PlatformCtlAccelMatchTest, AnEntryTakesItsKeyWithExactlyItsModifiers) {
  const std::vector<ACCEL> table = {
      {AF_CHAR | AF_CONTROL, 's', 1},          {AF_VIRTUALKEY, VK_F3, 2},
      {AF_VIRTUALKEY | AF_SHIFT, VK_F3, 3},    {AF_CHAR | AF_SHIFT, 'q', 4},
      {AF_VIRTUALKEY | AF_LONEKEY, VK_ALT, 5}, {AF_SCANCODE | AF_ALT, 0x1E, 6},
  };
  struct Case {
    QMSG key;
    int command;  // 0: nothing
  };
  const Case cases[] = {
      {Key(KC_CHAR | KC_CTRL, 's', 0), 1},
      {Key(KC_CHAR | KC_CTRL | KC_SHIFT, 'S', 0), 1},  // either case; Shift not asked about
      {Key(KC_CHAR, 's', 0), 0},                       // Ctrl missing
      {Key(KC_CHAR | KC_CTRL | KC_ALT, 's', 0), 0},    // Alt too many
      {Key(KC_CHAR | KC_CTRL | KC_KEYUP, 's', 0), 0},  // a release
      {Key(KC_VIRTUALKEY, 0, VK_F3), 2},
      {Key(KC_VIRTUALKEY | KC_SHIFT, 0, VK_F3), 3},
      {Key(KC_CHAR, 'q', 0), 0},  // Shift asked for
      {Key(KC_CHAR | KC_SHIFT, 'Q', 0), 4},
      {Key(KC_VIRTUALKEY | KC_KEYUP | KC_LONEKEY, 0, VK_ALT), 5},
      {Key(KC_VIRTUALKEY | KC_KEYUP, 0, VK_ALT), 0},  // Alt released after another key
      {Key(KC_SCANCODE | KC_ALT | KC_CHAR, 'a', 0, 0x1E), 6},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ACCEL* entry = ctl::MatchAccelerator(table, cases[i].key);
    EXPECT_EQ(entry ? entry->cmd : 0, cases[i].command) << "case " << i;
  }
}

TEST_F(PlatformCtlAccelTest, KeysOfTheFramesTableReachTheClient) {
  driver()
      .PressCharacter('s', screen::ModCtrl)
      .Press(VK_F3)
      .Press(VK_F2)
      .PressCharacter('z', screen::ModCtrl)
      .RunScript();
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 3u) << recorder().Describe();
  EXPECT_EQ(commands[0].msg, WM_COMMAND);
  EXPECT_EQ(commands[0].mp1, ID_SAVE);
  EXPECT_EQ(commands[0].mp2, Shorts(CMDSRC_ACCELERATOR, FALSE));
  EXPECT_EQ(commands[1].mp1, ID_EXIT);
  // The system command closes; Ctrl+Z names a disabled menu item and gives nothing.
  EXPECT_EQ(commands[2].msg, WM_CLOSE);
}

TEST_F(PlatformCtlAccelTest, TablesByHandleAndTheQueuesTable) {
  const HACCEL loaded = WinQueryAccelTable(hab(), frame_);
  ASSERT_NE(loaded, 0u);
  EXPECT_EQ(WinLoadAccelTable(hab(), FRAME_TEST_MODULE, 999), 0u);

  struct {
    ACCELTABLE table;
    ACCEL more[1];
  } source{{2, 437, {{AF_VIRTUALKEY, VK_F5, 77}}}, {{AF_CHAR, 'k', 78}}};
  const HACCEL created = WinCreateAccelTable(hab(), &source.table);
  ASSERT_NE(created, 0u);
  EXPECT_EQ(WinCopyAccelTable(created, nullptr, 0), 4 + 2 * sizeof(ACCEL));
  struct {
    ACCELTABLE table;
    ACCEL more[1];
  } copy{};
  EXPECT_EQ(WinCopyAccelTable(created, &copy.table, sizeof copy), 4 + 2 * sizeof(ACCEL));
  EXPECT_EQ(copy.table.cAccel, 2);
  EXPECT_EQ(copy.more[0].cmd, 78);

  // The queue's table serves a window outside any frame with a table of its own.
  WinSetAccelTable(hab(), 0, frame_);
  ASSERT_TRUE(WinSetAccelTable(hab(), created, 0));
  EXPECT_EQ(WinQueryAccelTable(hab(), 0), created);
  driver().Press(VK_F5).PressCharacter('s', screen::ModCtrl).RunScript();
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u) << recorder().Describe();
  EXPECT_EQ(commands[0].mp1, 77u);
  EXPECT_TRUE(WinDestroyAccelTable(created));
  EXPECT_EQ(WinQueryAccelTable(hab(), 0), 0u);
  EXPECT_FALSE(WinDestroyAccelTable(created));
  WinDestroyAccelTable(loaded);
}

}  // namespace
}  // namespace pm::harness
