// The program's three windows on screens of every size and density: each lies on the screen, the
// default font (and with it the dialog unit) is smaller on small screens and larger in pixels on dense
// ones, and a window larger than the screen starts at its top-left corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configure_dialog.h"
#include "gui_application.h"
#include "kestrov2_ids.h"
#include "program_test.h"

namespace kestrova::test {
namespace {

using pm::harness::ScriptDriver;

struct Screen {
  LONG width, height, dotsPerInch;
  LONG mainWidthAtLeast, mainWidthAtMost;  // the main window's width, pixels
};

std::string Describe(const Screen& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + std::to_string(s.dotsPerInch) + " dpi";
}

class ScreenFitTest : public ProgramTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // Opens About, then Configure, and returns the rectangles of the main window and both dialogs.
  std::vector<SWP> MeasureEveryWindow() {
    std::vector<SWP> measured;
    const auto open = [](USHORT command) {
      return [command] { WinPostMsg(MainWindowDef.hwndFrame, WM_COMMAND, MPFROMSHORT(command), MPVOID); };
    };
    const auto measure = [&measured](const GuiWindowDef& window) {
      return [&measured, &window] { measured.push_back(WindowPos(window.hwndFrame)); };
    };
    RunProgram({}, [&](ScriptDriver& driver) {
      driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
          .Do("measure the main window", measure(MainWindowDef))
          .Do("choose About", open(CMD_ABOUT))
          .WaitUntil(Loaded(AboutWindowDef, "the About dialog"))
          .Do("measure About", measure(AboutWindowDef))
          .Click(CentreOfControl(AboutWindowDef, ABOUT_PICTURE, "the About picture"))
          .WaitUntil(Gone(AboutWindowDef, "the About dialog"))
          .Do("choose Configure", open(CMD_CONFIGURE))
          .WaitUntil(Loaded(ConfigureWindowDef, "the Configure dialog"))
          .Do("measure Configure", measure(ConfigureWindowDef))
          .Do("end the program", [] { GuiAppQuit(0); });
    });
    return measured;
  }
};

TEST_P(ScreenFitTest, EveryWindowLiesOnTheScreenInAReadableSize) {
  const Screen& screen = GetParam();
  backend().SetScreen({screen.width, screen.height}, screen.dotsPerInch);
  const std::vector<SWP> windows = MeasureEveryWindow();
  ASSERT_EQ(windows.size(), 3u);
  for (const SWP& w : windows) {
    EXPECT_GE(w.x, 0) << Describe(screen);
    EXPECT_GE(w.y, 0) << Describe(screen);
    EXPECT_LE(w.x + w.cx, screen.width) << Describe(screen);
    EXPECT_LE(w.y + w.cy, screen.height) << Describe(screen);
  }
  EXPECT_GE(windows[0].cx, screen.mainWidthAtLeast) << Describe(screen);
  EXPECT_LE(windows[0].cx, screen.mainWidthAtMost) << Describe(screen);
}

// 1024 by 768 at 96 dpi keeps the layout the templates were made for (830 pixels); 192 dpi doubles it.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values(Screen{640, 480, 96, 520, 640}, Screen{800, 600, 96, 650, 800},
                                           Screen{1024, 768, 96, 830, 830}, Screen{1280, 1024, 96, 830, 830},
                                           Screen{3840, 2160, 192, 1600, 1700}, Screen{1920, 1080, 192, 1100, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           const Screen& s = info.param;
                           return std::to_string(s.width) + "x" + std::to_string(s.height) + "at" +
                                  std::to_string(s.dotsPerInch) + "dpi";
                         });

using CentreWindowTest = ProgramTest;

TEST_F(CentreWindowTest, AWindowLargerThanTheScreenStartsAtItsTopLeftCorner) {
  backend().SetScreen({400, 200}, 96);
  SWP main{};
  RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .Do("measure it", [&] { main = WindowPos(MainWindowDef.hwndFrame); })
        .Do("end the program", [] { GuiAppQuit(0); });
  });
  ASSERT_GT(main.cx, 400);
  ASSERT_GT(main.cy, 200);
  EXPECT_EQ(main.x, 0);
  EXPECT_EQ(main.y + main.cy, 200);  // its top edge at the top of the screen
}

}  // namespace
}  // namespace kestrova::test
