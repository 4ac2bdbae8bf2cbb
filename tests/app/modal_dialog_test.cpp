// The main window while Configure runs over it, driven as a user and the desktop would: the main
// window's accelerators, action-bar mnemonics and F10 do not reach it, the desktop cannot activate or
// close it, and the Configure edit made meanwhile is saved.
#include <gtest/gtest.h>

#include "kestrov2_ids.h"
#include "program_test.h"
#include "window_tree.h"

namespace kestrova::test {
namespace {

using pm::harness::ScriptDriver;
using pm::screen::InputEvent;
using pm::screen::ModAlt;

// How many shown top-level windows have the title `title`.
int ShownWithTitle(const char* title) {
  int count = 0;
  const HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
  for (HWND hwnd; (hwnd = WinGetNextWindow(windows));) {
    char text[64] = {};
    WinQueryWindowText(hwnd, sizeof text, text);
    if (WinIsWindowVisible(hwnd) && std::string(text) == title) ++count;
  }
  WinEndEnumWindows(windows);
  return count;
}

// The desktop's request `kind` (an activation, a close) for the main window, as the screen reports it.
void DesktopAsksTheMainWindow(ScriptDriver& d, pm::screen::HeadlessBackend& screen, InputEvent::Kind kind,
                              const char* what) {
  d.Do(what, [&screen, kind] {
    InputEvent request;
    request.kind = kind;
    request.window = MainWindowDef.hwndFrame;
    screen.Inject(request);
  });
}

// What the user does to the main window while Configure runs; none of it may reach the main window.
struct Attempt {
  const char* name;
  void (*act)(ScriptDriver&, pm::screen::HeadlessBackend&);
  friend void PrintTo(const Attempt& attempt, std::ostream* out) { *out << attempt.name; }
};

const Attempt kAttempts[] = {
    {"AltC", [](ScriptDriver& d, pm::screen::HeadlessBackend&) { d.PressCharacter('c', ModAlt); }},
    {"AltA", [](ScriptDriver& d, pm::screen::HeadlessBackend&) { d.PressCharacter('a', ModAlt); }},
    // F10 would put the main action bar into menu mode, where Enter gives its first item.
    {"F10ThenEnter", [](ScriptDriver& d, pm::screen::HeadlessBackend&) { d.Press(VK_F10).Press(VK_ENTER); }},
    {"ActivatedThenAltC",
     [](ScriptDriver& d, pm::screen::HeadlessBackend& screen) {
       DesktopAsksTheMainWindow(d, screen, InputEvent::Kind::FocusChange, "the desktop activates the main window");
       d.WaitForQueueIdle().PressCharacter('c', ModAlt);
     }},
    {"ClosedByTheDesktop",
     [](ScriptDriver& d, pm::screen::HeadlessBackend& screen) {
       DesktopAsksTheMainWindow(d, screen, InputEvent::Kind::CloseRequest, "the desktop asks the main window to close");
     }},
};

class MainWindowUnderConfigureTest : public ProgramTest, public testing::WithParamInterface<Attempt> {};

// The attempt opens nothing and ends nothing; the new event typed before it is saved by Save & Exit.
TEST_P(MainWindowUnderConfigureTest, ReachesNothingAndTheEditIsSaved) {
  WriteDataFile({MakeEvent(kTodayMonth, kTodayDay, kTodayYear, 0, "Dentist", 0)});
  HWND configure = 0;
  int configures = 0, abouts = 0, errors = 0;
  bool mainShown = false, configureActive = false;
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .PressCharacter('c', ModAlt)
        .WaitUntil(Loaded(ConfigureWindowDef, "the Configure dialog"))
        .Do("note the dialog", [&] { configure = ConfigureWindowDef.hwndFrame; })
        .Click(CentreOfControl(ConfigureWindowDef, CONFIGURE_ADD, "Add"))
        .Click(CentreOfControl(ConfigureWindowDef, CONFIGURE_TEXT, "Event Text"))
        .Press(VK_END)
        .Press(VK_HOME, pm::screen::ModShift)
        .Type("Plumber");
    GetParam().act(driver, backend());
    driver.WaitForQueueIdle()
        .Do("count the windows",
            [&] {
              configures = ShownWithTitle("Configure Kestrova/2");
              abouts = ShownWithTitle("About Kestrova/2");
              errors = ShownWithTitle("Runtime Error");
              mainShown = WinIsWindowVisible(MainWindowDef.hwndFrame);
              configureActive = WinQueryActiveWindow(HWND_DESKTOP) == configure;
            })
        .Click(CentreOfControl(ConfigureWindowDef, CONFIGURE_SAVE, "Save & Exit"))
        .WaitUntil(Gone(ConfigureWindowDef, "the Configure dialog"))
        .WaitUntil(pm::harness::Satisfied("the main window enabled",
                                          [] { return WinIsWindowEnabled(MainWindowDef.hwndFrame) != FALSE; }))
        .Click(pm::harness::CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(configures, 1);
  EXPECT_EQ(abouts, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(mainShown);
  EXPECT_TRUE(configureActive) << "the running dialog keeps or takes the activation";
  EXPECT_EQ(ConfigureWindowDef.hwndFrame, 0u);
  int stored = 0;
  bool plumber = false;
  ReadEvents(DATA_FILE_NAME, true, [&](const EventRecord& record) {
    ++stored;
    plumber |= std::string(record.text, 7) == "Plumber";
  });
  EXPECT_EQ(stored, 2);
  EXPECT_TRUE(plumber) << "the new event was saved";
}

INSTANTIATE_TEST_SUITE_P(Attempts, MainWindowUnderConfigureTest, testing::ValuesIn(kAttempts),
                         [](const testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrova::test
