// GuiBeep and GuiAlarm on the headless screen, whose tone log records what reaches the platform.
#include "gui_beep.h"
#include "platform_test.h"
#include "pm.h"

namespace {

using RuntimeBeepTest = pm::harness::PlatformTest;

TEST_F(RuntimeBeepTest, BeepPlaysTheToneAndReturnsWhenItHasEnded) {
  // The starting time is kept because GuiBeep must let the tone run out: the clock has to stand
  // exactly 100 ms later when it returns.
  const uint64_t start = backend().Now();
  EXPECT_EQ(GuiBeep(400, 100), NO_ERROR);
  ASSERT_EQ(backend().Tones().size(), 1u);
  EXPECT_EQ(backend().Tones()[0].frequency, 400u);
  EXPECT_EQ(backend().Tones()[0].durationMilliseconds, 100u);
  EXPECT_EQ(backend().Now(), start + 100);
  // A refused frequency leaves the tone log at one entry, so the error comes back without anything
  // being played.
  EXPECT_EQ(GuiBeep(20, 100), ERROR_INVALID_FREQUENCY);
  EXPECT_EQ(backend().Tones().size(), 1u);
}

TEST_F(RuntimeBeepTest, AlarmSoundsTheSystemAlarmOfItsStyle) {
  EXPECT_TRUE(GuiAlarm(WA_NOTE));
  // A copy of the log, since ClearTones empties it before WinAlarm fills it again for the
  // comparison.
  const auto note = backend().Tones();
  ASSERT_FALSE(note.empty());
  backend().ClearTones();
  ASSERT_TRUE(WinAlarm(HWND_DESKTOP, WA_NOTE));
  ASSERT_EQ(backend().Tones().size(), note.size());
  for (size_t i = 0; i < note.size(); ++i) EXPECT_EQ(backend().Tones()[i].frequency, note[i].frequency);
  EXPECT_FALSE(GuiAlarm(3));
}

}  // namespace
