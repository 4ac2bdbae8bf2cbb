// DosBeep, DosSleep and WinAlarm on the headless screen: tones are recorded and virtual time passes
// by their length, without any real waiting.
#include <numeric>

#include "platform_test.h"
#include "pm.h"

namespace pm::harness {
namespace {

using PlatformDosTimeTest = PlatformTest;

TEST_F(PlatformDosTimeTest, BeepPlaysOneToneAndLetsItsTimePass) {
  const uint64_t start = backend().Now();
  EXPECT_EQ(DosBeep(400, 100), NO_ERROR);
  ASSERT_EQ(backend().Tones().size(), 1u);
  EXPECT_EQ(backend().Tones()[0].frequency, 400u);
  EXPECT_EQ(backend().Tones()[0].durationMilliseconds, 100u);
  EXPECT_EQ(backend().Tones()[0].startedAt, start);
  EXPECT_EQ(backend().Now(), start + 100);
}

TEST_F(PlatformDosTimeTest, BeepRefusesFrequenciesOutsideTheRange) {
  const uint64_t start = backend().Now();
  EXPECT_EQ(DosBeep(36, 100), ERROR_INVALID_FREQUENCY);
  EXPECT_EQ(DosBeep(32768, 100), ERROR_INVALID_FREQUENCY);
  EXPECT_TRUE(backend().Tones().empty());
  EXPECT_EQ(backend().Now(), start);
  EXPECT_EQ(DosBeep(37, 1), NO_ERROR);
  EXPECT_EQ(DosBeep(32767, 1), NO_ERROR);
  EXPECT_EQ(backend().Tones().size(), 2u);
}

TEST_F(PlatformDosTimeTest, SleepLetsTimePassSilentlyAndFiresNoTimer) {
  const HWND window = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_NE(WinStartTimer(hab(), window, 1, 50), 0u);
  const uint64_t start = backend().Now();
  EXPECT_EQ(DosSleep(250), NO_ERROR);
  EXPECT_EQ(backend().Now(), start + 250);
  EXPECT_TRUE(backend().Tones().empty());
  // The timer became due while sleeping; it fires once when the queue is read, not five times.
  EXPECT_EQ(driver().RunUntilIdle(), 1u);
}

// Drawing through WinGetPS reaches the screen at WinReleasePS; a thread that blocks in between (an
// animation sleeping between its images, a tune) shows what it drew first.
TEST_F(PlatformDosTimeTest, BlockingWaitsPresentWhatWasDrawnBeforeThem) {
  const HWND window =
      WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 0, 0, 40, 30, 0, HWND_TOP, 1, nullptr, nullptr);
  driver().RunUntilIdle();
  const RECTL box{0, 0, 40, 30};
  for (const bool beep : {false, true}) {
    const uint32_t colour = beep ? 0x0000FF : 0xFF0000;
    const HPS hps = WinGetPS(window);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinFillRect(hps, &box, static_cast<LONG>(colour));
    backend().ClearPresentations();
    EXPECT_EQ(beep ? DosBeep(400, 10) : DosSleep(10), NO_ERROR);
    ASSERT_FALSE(backend().Presentations().empty()) << (beep ? "DosBeep" : "DosSleep");
    EXPECT_EQ(backend().Presentations()[0].window, window);
    EXPECT_EQ(backend().PresentedImage(window)->Pixel(5, 5) & 0xFFFFFF, colour);
    WinReleasePS(hps);
  }
  backend().ClearPresentations();
  EXPECT_EQ(DosSleep(10), NO_ERROR);
  EXPECT_TRUE(backend().Presentations().empty()) << "nothing open, nothing to show";
}

TEST_F(PlatformDosTimeTest, AlarmsAreDistinctToneSequences) {
  std::vector<std::vector<ULONG>> sequences;
  for (const ULONG type : {WA_WARNING, WA_NOTE, WA_ERROR}) {
    backend().ClearTones();
    const uint64_t start = backend().Now();
    ASSERT_TRUE(WinAlarm(HWND_DESKTOP, type));
    const auto& tones = backend().Tones();
    ASSERT_FALSE(tones.empty());
    std::vector<ULONG> frequencies;
    ULONG total = 0;
    for (const auto& tone : tones) {
      frequencies.push_back(tone.frequency);
      total += tone.durationMilliseconds;
    }
    EXPECT_EQ(backend().Now(), start + total);
    sequences.push_back(frequencies);
  }
  EXPECT_NE(sequences[0], sequences[1]);
  EXPECT_NE(sequences[1], sequences[2]);
  EXPECT_NE(sequences[0], sequences[2]);
}

TEST_F(PlatformDosTimeTest, AlarmRefusesAnUnknownTypeOrWindow) {
  EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 3));
  EXPECT_EQ(WinGetLastError(hab()) & 0xFFFF, PMERR_PARAMETER_OUT_OF_RANGE);
  const HWND window = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  EXPECT_FALSE(WinAlarm(window, WA_NOTE));
  EXPECT_EQ(WinGetLastError(hab()) & 0xFFFF, PMERR_INVALID_HWND);
  EXPECT_TRUE(backend().Tones().empty());
}

}  // namespace
}  // namespace pm::harness
