// The whole program driven as a user would: start-up mode with and without due events, the reminder
// tune, the list and its headings, the focus passed to the animated button, the ways the program ends,
// and the menu's accelerators.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kestrov2_ids.h"
#include "pm_controls.h"
#include "pm_shell.h"
#include "program_test.h"
#include "screen_pixels.h"
#include "window_tree.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;
using pm::harness::FindVisibleWindowWithText;
using pm::harness::ReadWindowTree;
using pm::harness::ScreenPixelsOfColour;
using pm::harness::ScriptDriver;
using pm::harness::Target;
using pm::harness::WindowInfo;
using pm::screen::HeadlessBackend;
using pm::screen::ModAlt;

using MainWindowTest = ProgramTest;

// The tune as the ear hears it: frequency and length of each tone.
struct HeardTone {
  ULONG frequency;
  ULONG duration;
  bool operator==(const HeardTone&) const = default;
};
const std::vector<HeardTone> kReminderTune = {{400, 100}, {500, 100}, {600, 100}, {700, 100},
                                              {800, 100}, {600, 100}, {800, 1000}};

std::vector<HeardTone> Heard(const HeadlessBackend& backend) {
  std::vector<HeardTone> heard;
  for (const HeadlessBackend::Tone& tone : backend.Tones())
    heard.push_back({tone.frequency, tone.durationMilliseconds});
  return heard;
}

// A window's lower left corner, given its size, in the middle of the screen.
void ExpectCentred(LONG x, LONG y, LONG cx, LONG cy) {
  EXPECT_EQ(x, (HeadlessBackend::kScreenWidth - cx) / 2);
  EXPECT_EQ(y, (HeadlessBackend::kScreenHeight - cy) / 2);
}

// The task bar's icon is the program's picture, the main window's template icon: 32 by 32, a
// transparent corner and the bell's shade near its foot (rows count from the bottom).
void ExpectProgramIcon(const pm::screen::PointerImage& icon) {
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  EXPECT_EQ(icon.modes[0], pm::screen::PointerImage::Transparent);
  const size_t bellFoot = 2 * 32 + 23;
  EXPECT_EQ(icon.modes[bellFoot], pm::screen::PointerImage::Paint);
  EXPECT_EQ(icon.pixels[bellFoot], 0xB07800u);
}

EventRecord DueToday(const char* text, int16_t sound) {
  return MakeEvent(kTodayMonth, kTodayDay, kTodayYear, 0, text, sound);
}

TEST_F(MainWindowTest, StartupModeWithNothingDueShowsTheCentredWindowAndEndsByItself) {
  WriteDataFile({MakeEvent(kTodayMonth, kTodayDay + 9, 0, 3, "Not yet", 1),
                 MakeEvent(kTodayMonth, kTodayDay - 1, kTodayYear, 5, "Yesterday", 1)});
  // No script: the program must never wait for input.
  EXPECT_EQ(RunProgram({"StartUp"}), 0);
  // What the screen was last told to show: the main window, centred, before the quit ended the loop.
  const auto& shown = backend().TopLevelWindows();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Kestrova2");
  ExpectProgramIcon(shown[0].icon);
  const RECTL& rect = shown[0].screenRect;
  ExpectCentred(rect.xLeft, rect.yBottom, rect.xRight - rect.xLeft, rect.yTop - rect.yBottom);
  EXPECT_FALSE(WinIsWindow(0, shown[0].window)) << "the window is gone";
  EXPECT_TRUE(backend().Tones().empty());
}

TEST_F(MainWindowTest, StartupModeWithNoDataFileEndsByItself) {
  EXPECT_EQ(RunProgram({"startup"}), 0);
  EXPECT_TRUE(backend().Tones().empty());
}

// A save killed at log-out leaves its new file behind; the next start removes it, even in start-up
// mode with nothing due, where the user sees nothing and saves nothing.
TEST_F(MainWindowTest, TheStartRemovesTheNewFileOfASaveThatWasKilled) {
  WriteDataFile({});
  const std::string leftover = std::string(DATA_FILE_NAME) + ".new-1-0";
  WriteBytes(leftover, {1, 2, 3});
  EXPECT_EQ(RunProgram({"startup"}), 0);
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(MainWindowTest, StartupModeWithADueSoundEventPlaysTheTuneOnceAndFocusesTheButton) {
  WriteDataFile({DueToday("Quiet one", 0), DueToday("Dentist", 1)});
  const int exitCode = RunProgram({"startup"}, [&](ScriptDriver& driver) {
    const HWND button = MainControl(MAIN_ANIMATED_BUTTON);
    const HWND list = MainControl(MAIN_DUE_LIST);
    driver.WaitUntil(FocusOn(button, "the animated button"))
        .Do("check the tune", [&] { EXPECT_EQ(Heard(backend()), kReminderTune); })
        // Clicking into the list hands the focus on again, without a second tune.
        .Click(CentreOf(list))
        .WaitUntil(FocusOn(button, "the animated button again"))
        .Advance(3000)
        .Click(CentreOf(button));
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Heard(backend()), kReminderTune);
  // Each tone starts when the one before it has ended.
  const auto& tones = backend().Tones();
  for (size_t i = 1; i < tones.size(); ++i)
    EXPECT_EQ(tones[i].startedAt, tones[i - 1].startedAt + tones[i - 1].durationMilliseconds) << "tone " << i + 1;
}

TEST_F(MainWindowTest, TheWindowIsDrawnBeforeTheTuneHoldsTheProgram) {
  WriteDataFile({DueToday("Dentist", 1)});
  int whiteInListAtFirstTone = -1;
  int greyInClientAtFirstTone = -1;
  backend().SetToneObserver([&](const HeadlessBackend::Tone&) {
    if (whiteInListAtFirstTone >= 0) return;
    whiteInListAtFirstTone = ScreenPixelsOfColour(backend(), MainControl(MAIN_DUE_LIST), 0xFFFFFF);
    greyInClientAtFirstTone = ScreenPixelsOfColour(backend(), MainWindowDef.hwndClient, 0xCCCCCC);
  });
  const int exitCode = RunProgram({"startup"}, [&](ScriptDriver& driver) {
    driver.WaitUntil(FocusOn(MainControl(MAIN_ANIMATED_BUTTON), "the animated button"))
        .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(whiteInListAtFirstTone, 0) << "the due line's white text in the list";
  EXPECT_GT(greyInClientAtFirstTone, 0) << "the client's grey background";
}

TEST_F(MainWindowTest, NormalModeListsTheDueEventsWithoutATuneAndStays) {
  WriteDataFile({DueToday("Dentist", 1), MakeEvent(kTodayMonth, kTodayDay + 20, 0, 3, "Holiday", 1),
                 MakeEvent(kTodayMonth, kTodayDay + 2, 0, 5, "Birthday", 0)});
  std::vector<std::string> lines;
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    const HWND button = MainControl(MAIN_ANIMATED_BUTTON);
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .Advance(60'000)
        .Do("read the window",
            [&, button] {
              EXPECT_TRUE(WinIsWindowVisible(MainWindowDef.hwndFrame)) << "the program stays";
              const SWP frame = WindowPos(MainWindowDef.hwndFrame);
              ExpectCentred(frame.x, frame.y, frame.cx, frame.cy);
              const HWND list = MainControl(MAIN_DUE_LIST);
              const auto count = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
              for (SHORT i = 0; i < static_cast<SHORT>(count); ++i) {
                char text[128] = {};
                WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
                lines.emplace_back(text);
              }
              // The column headings stand just above the list, whose height the system cut to whole items.
              const SWP listPos = WindowPos(list);
              for (const USHORT heading : {MAIN_DATE_HEADING, MAIN_MESSAGE_HEADING})
                EXPECT_EQ(WindowPos(MainControl(heading)).y, listPos.y + listPos.cy + 1) << "heading " << heading;
              EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
            })
        .Click(CentreOf(button));
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(backend().Tones().empty());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 19), "06/17/26 - Dentist ");
  EXPECT_EQ(lines[1].substr(0, 20), "06/19/26 - Birthday ");
}

bool Contains(const RECTL& outer, const RECTL& inner) {
  return inner.xLeft >= outer.xLeft && inner.yBottom >= outer.yBottom && inner.xRight <= outer.xRight &&
         inner.yTop <= outer.yTop;
}

// The template's top lines were placed for a lower title bar and menu than this platform's.
TEST_F(MainWindowTest, TheHeadingAndTheColumnHeadingsLieInsideTheClient) {
  WriteDataFile({DueToday("Dentist", 0)});
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .Do("measure the headings",
            [] {
              const RECTL client = ReadWindowTree(MainWindowDef.hwndClient).screenRect;
              const HWND heading = FindVisibleWindowWithText("Upcoming events:");
              ASSERT_NE(heading, 0u);
              for (const HWND shown : {heading, MainControl(MAIN_DATE_HEADING), MainControl(MAIN_MESSAGE_HEADING)}) {
                const WindowInfo info = ReadWindowTree(shown);
                EXPECT_TRUE(Contains(client, info.screenRect)) << info.text;
              }
            })
        .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_EQ(exitCode, 0);
}

TEST_F(MainWindowTest, TheMainWindowIsInTheSwitchListUnderTheLongName) {
  SWCNTRL entry{};
  ULONG queried = 1;
  EXPECT_EQ(RunProgram({},
                       [&](ScriptDriver& driver) {
                         driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
                             .Do("query the switch list",
                                 [&] {
                                   queried =
                                       WinQuerySwitchEntry(WinQuerySwitchHandle(MainWindowDef.hwndFrame, 0), &entry);
                                 })
                             .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
                       }),
            0);
  ASSERT_EQ(queried, 0u);
  EXPECT_STREQ(entry.szSwtitle, "Kestrova2");
  EXPECT_EQ(entry.idProcess, GuiApp()->processId);
  EXPECT_EQ(entry.uchVisibility, SWL_VISIBLE);
  EXPECT_EQ(entry.fbJump, SWL_JUMPABLE);
}

// The main list shows the events due at the start, whatever the Configure dialog saves.
TEST_F(MainWindowTest, TheListStaysAsItWasAfterConfigureSavesADeletion) {
  WriteDataFile({DueToday("Dentist", 0), DueToday("Plumber", 0)});
  const Target firstConfigureRow{"the Configure list's first row", []() -> std::optional<POINTL> {
                                   const HWND list =
                                       WinWindowFromID(ConfigureWindowDef.hwndFrame, CONFIGURE_EVENT_LIST);
                                   RECTL rect{};
                                   if (!list || !WinQueryWindowRect(list, &rect)) return std::nullopt;
                                   POINTL row{rect.xLeft + 20, rect.yTop - 6};
                                   WinMapWindowPoints(list, HWND_DESKTOP, &row, 1);
                                   return row;
                                 }};
  SHORT linesAfterSave = 0;
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .PressCharacter('c', ModAlt)
        .WaitUntil(Loaded(ConfigureWindowDef, "the Configure dialog"))
        .Click(firstConfigureRow)
        .Click(CentreOfControl(ConfigureWindowDef, CONFIGURE_DELETE, "Delete"))
        .WaitForWindow("Delete Event")
        .Click(pm::harness::WindowWithText("~Yes"))
        .Advance(200)
        .Click(CentreOfControl(ConfigureWindowDef, CONFIGURE_SAVE, "Save & Exit"))
        .WaitUntil(Gone(ConfigureWindowDef, "the Configure dialog"))
        .Do("count the main list's lines",
            [&] {
              linesAfterSave = static_cast<SHORT>(
                  SHORT1FROMMR(WinSendMsg(MainControl(MAIN_DUE_LIST), LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
            })
        .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(linesAfterSave, 2);
  int stored = 0;
  ReadEvents(DATA_FILE_NAME, true, [&](const EventRecord&) { ++stored; });
  EXPECT_EQ(stored, 1) << "the deletion was saved";
}

// Every way the program can end gives exit code 0. Were the program still running after the step,
// the driver would report it stuck.
struct Ending {
  const char* how;
  void (*end)(ScriptDriver&);
  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }
};

class ProgramEndingTest : public ProgramTest, public testing::WithParamInterface<Ending> {};

TEST_P(ProgramEndingTest, GivesExitCodeZero) {
  WriteDataFile({DueToday("Dentist", 0)});
  const int exitCode = RunProgram({}, [](ScriptDriver& driver) {
    driver.WaitUntil(FocusOn(MainControl(MAIN_ANIMATED_BUTTON), "the animated button"));
    GetParam().end(driver);
  });
  EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ProgramEndingTest,
    testing::Values(Ending{"ClickOnTheAnimatedButton",
                           [](ScriptDriver& d) { d.Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON))); }},
                    Ending{"SpaceBarOnTheFocusedButton", [](ScriptDriver& d) { d.Press(VK_SPACE); }},
                    Ending{"ClosingTheWindow",
                           [](ScriptDriver& d) {
                             d.Do("close", [] { WinPostMsg(MainWindowDef.hwndFrame, WM_CLOSE, MPVOID, MPVOID); });
                           }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.how); });

// Alt with a capital or a small letter: C opens the Configure dialog, A the About dialog.
struct AltKey {
  char key;
  const char* title;
  GuiWindowDef* dialog;
  USHORT closingControl;  // Abort Changes, the About picture
  friend void PrintTo(const AltKey& key, std::ostream* out) { *out << "Alt+" << key.key; }
};

class AltKeyTest : public ProgramTest, public testing::WithParamInterface<AltKey> {};

TEST_P(AltKeyTest, OpensItsDialog) {
  const AltKey& key = GetParam();
  bool opened = false;
  const int exitCode = RunProgram({}, [&](ScriptDriver& driver) {
    driver.WaitUntil(Loaded(MainWindowDef, "the main window"))
        .PressCharacter(key.key, ModAlt)
        .WaitForWindow(key.title)
        .Do("note the dialog", [&] { opened = key.dialog->hwndFrame != 0; })
        .Click(CentreOfControl(*key.dialog, key.closingControl, "its closing control"))
        .WaitUntil(Gone(*key.dialog, key.title))
        .Click(CentreOf(MainControl(MAIN_ANIMATED_BUTTON)));
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AltKeyTest,
                         testing::Values(AltKey{'C', "Configure Kestrova/2", &ConfigureWindowDef, CONFIGURE_ABORT},
                                         AltKey{'c', "Configure Kestrova/2", &ConfigureWindowDef, CONFIGURE_ABORT},
                                         AltKey{'A', "About Kestrova/2", &AboutWindowDef, ABOUT_PICTURE},
                                         AltKey{'a', "About Kestrova/2", &AboutWindowDef, ABOUT_PICTURE}),
                         [](const testing::TestParamInfo<AltKey>& info) {
                           return std::string("Alt") + (info.param.key >= 'a' ? "Small" : "Capital") +
                                  static_cast<char>(info.param.key & ~0x20);
                         });

}  // namespace
}  // namespace kestrova::test
