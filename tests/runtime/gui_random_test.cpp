/*
 * Checks the runtime's random numbers against the C library: after the same seed, std::rand must
 * lead to the same draws. The draws are taken first and std::srand is called afterwards, so the
 * two sides may share one generator without disturbing each other. Further tests cover empty
 * ranges, repeated seeds and a seed taken from the clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "gui_random.h"

namespace {

struct RangeCase {
  int32_t low;
  int32_t high;
};

// Each draw is low + the generator's next number modulo the range's size, and stays in the range.
TEST(RuntimeRandom, RangeDrawsFollowTheGenerator) {
  const RangeCase cases[] = {{5, 5},
                             {1, 6},
                             {-10, -3},
                             {0, 32767},
                             {0, 99999},
                             {INT32_MIN, INT32_MAX},
                             {INT32_MAX - 2, INT32_MAX},
                             {INT32_MIN, INT32_MIN + 1}};
  for (const RangeCase& c : cases) {
    // Needs 64 bits: the full range holds 4294967296 numbers. For -10 to -3 the size is 8, so the
    // remainder 0 to 7 is added to -10.
    const int64_t size = static_cast<int64_t>(c.high) - c.low + 1;
    GuiRandomize(1234);
    std::vector<int32_t> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(GuiRandomRange(c.low, c.high));
    std::srand(1234);
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i], c.low + std::rand() % size) << c.low << ".." << c.high << " draw " << i;
      EXPECT_GE(draws[i], c.low);
      EXPECT_LE(draws[i], c.high);
    }
  }
}

TEST(RuntimeRandom, ADieShowsEverySide) {
  GuiRandomize(99);
  std::set<int32_t> seen;
  for (int i = 0; i < 600; ++i) seen.insert(GuiRandomRange(1, 6));
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(RuntimeRandom, ARangeWithoutNumbersGivesLow) {
  // The size would be -1 - 0 + 1 = 0 here, and a remainder by zero is undefined; low is returned
  // instead.
  EXPECT_EQ(GuiRandomRange(0, -1), 0);
  EXPECT_EQ(GuiRandomRange(INT32_MAX, INT32_MIN), INT32_MAX);
}

TEST(RuntimeRandom, TheSameSeedRepeatsTheDrawsAndZeroSeedsFromTheClock) {
  EXPECT_EQ(GuiRandomize(42), 42u);
  const int32_t first = GuiRandomRange(0, 1000000);
  const int32_t second = GuiRandomRange(0, 1000000);
  GuiRandomize(42);
  EXPECT_EQ(GuiRandomRange(0, 1000000), first);
  EXPECT_EQ(GuiRandomRange(0, 1000000), second);

  // Read before and after, as the second may change during the call.
  const auto before = static_cast<uint32_t>(std::time(nullptr));
  const uint32_t seed = GuiRandomize(0);
  const auto after = static_cast<uint32_t>(std::time(nullptr));
  EXPECT_GE(seed, before);
  EXPECT_LE(seed, after);
  const int32_t drawn = GuiRandomRange(0, 32767);
  std::srand(seed);
  EXPECT_EQ(drawn, std::rand() % 32768);
}

}  // namespace
