// The About dialog over the running program: centred on the screen, deaf to Esc, closed by a click
// on its picture, after which the main window goes on.
#include <gtest/gtest.h>

#include "kestrov2_ids.h"
#include "program_test.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;
using pm::harness::ScriptDriver;
using pm::screen::HeadlessBackend;

using AboutDialogTest = ProgramTest;

TEST_F(AboutDialogTest, IsCentredIgnoresEscAndClosesOnAClickOnItsPicture) {
  SWP about{};
  bool stayedAfterEsc = false;
  bool mainWindowOn = false;
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .Do("choose About", [] { WinPostMsg(MainWindowDef.hwndFrame, WM_COMMAND, MPFROMSHORT(CMD_ABOUT), MPVOID); })
        .WaitUntil(Loaded(AboutWindowDef, "the About dialog"))
        .Do("measure it", [&] { about = WindowPos(AboutWindowDef.hwndFrame); })
        .Press(VK_ESC)
        .Advance(1000)
        .Do("see it stay",
            [&] { stayedAfterEsc = AboutWindowDef.hwndFrame && WinIsWindowVisible(AboutWindowDef.hwndFrame); })
        .Click(CentreOfControl(AboutWindowDef, ABOUT_PICTURE, "the About picture"))
        .WaitUntil(Gone(AboutWindowDef, "the About dialog"))
        .Do("see the main window", [&] { mainWindowOn = WinIsWindowVisible(MainWindowDef.hwndFrame); })
        .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_EQ(about.x, (HeadlessBackend::kScreenWidth - about.cx) / 2);
  EXPECT_EQ(about.y, (HeadlessBackend::kScreenHeight - about.cy) / 2);
  EXPECT_TRUE(stayedAfterEsc);
  EXPECT_TRUE(mainWindowOn);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace kestrova::test
