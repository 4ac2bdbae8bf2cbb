// The headless backend on its own: virtual time, the input queue, the idle and stuck rules of
// WaitForInput, the tone log and the composition of presented surfaces.
#include "screen/headless_backend.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace pm::screen {
namespace {

InputEvent Move(LONG x, LONG y) {
  InputEvent event;
  event.kind = InputEvent::Kind::MouseMove;
  event.position = {x, y};
  return event;
}

InputEvent KeyDown(uint8_t character) {
  InputEvent event;
  event.kind = InputEvent::Kind::Key;
  event.character = character;
  return event;
}

TEST(PlatformHeadlessBackend, ScreenAndClockStartFixed) {
  HeadlessBackend backend;
  EXPECT_EQ(backend.ScreenSize().cx, 1024);
  EXPECT_EQ(backend.ScreenSize().cy, 768);
  EXPECT_EQ(backend.FontResolution(), 96);
  EXPECT_EQ(backend.clock().NowMilliseconds(), HeadlessBackend::kClockStart);

  backend.AdvanceBy(250);
  EXPECT_EQ(backend.Now(), HeadlessBackend::kClockStart + 250);
  backend.AdvanceTo(HeadlessBackend::kClockStart + 100);  // earlier: the clock never goes back
  EXPECT_EQ(backend.Now(), HeadlessBackend::kClockStart + 250);
  backend.AdvanceTo(HeadlessBackend::kClockStart + 1000);
  EXPECT_EQ(backend.clock().NowMilliseconds(), HeadlessBackend::kClockStart + 1000);
}

TEST(PlatformHeadlessBackend, InputComesOutInOrderAndMovesThePointerWhenTaken) {
  HeadlessBackend backend;
  const POINTL start = backend.PointerPosition();
  backend.Inject(Move(10, 20));
  backend.Inject(KeyDown('a'));
  backend.Inject(Move(30, 40));
  EXPECT_EQ(backend.PendingInputCount(), 3u);
  EXPECT_EQ(backend.PointerPosition().x, start.x) << "injecting alone must not move the pointer";

  InputEvent event;
  ASSERT_TRUE(backend.NextInput(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::MouseMove);
  EXPECT_EQ(backend.PointerPosition().x, 10);
  ASSERT_TRUE(backend.NextInput(event));
  EXPECT_EQ(event.character, 'a');
  EXPECT_EQ(backend.PointerPosition().y, 20) << "a key leaves the pointer where it is";
  ASSERT_TRUE(backend.NextInput(event));
  EXPECT_EQ(event.position.x, 30);
  EXPECT_EQ(backend.PointerPosition().y, 40);
  EXPECT_FALSE(backend.NextInput(event));
}

// One row per situation WaitForInput can meet; what it must do with the idle handler, the clock
// and the stuck handler.
struct WaitCase {
  const char* situation;
  bool inputPending;
  bool idleDoesSomething;
  std::optional<uint64_t> deadlineOffset;  // from the clock's start
  int expectIdleCalls;
  uint64_t expectClockOffset;
  int expectStuckCalls;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.situation; }

class PlatformHeadlessWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(PlatformHeadlessWait, FollowsTheOrderInputIdleDeadlineStuck) {
  const WaitCase& c = GetParam();
  HeadlessBackend backend;
  int idleCalls = 0;
  int stuckCalls = 0;
  backend.SetIdleHandler([&] {
    ++idleCalls;
    return c.idleDoesSomething;
  });
  backend.SetStuckHandler([&] { ++stuckCalls; });
  if (c.inputPending) backend.Inject(KeyDown('x'));
  if (c.deadlineOffset) backend.AdvanceBy(10);  // so that a deadline can lie in the past

  std::optional<uint64_t> deadline;
  if (c.deadlineOffset) deadline = HeadlessBackend::kClockStart + *c.deadlineOffset;
  backend.WaitForInput(deadline);

  const uint64_t before = c.deadlineOffset ? 10 : 0;
  EXPECT_EQ(idleCalls, c.expectIdleCalls);
  EXPECT_EQ(backend.Now(), HeadlessBackend::kClockStart + std::max(before, c.expectClockOffset));
  EXPECT_EQ(stuckCalls, c.expectStuckCalls);
}

INSTANTIATE_TEST_SUITE_P(Situations, PlatformHeadlessWait,
                         ::testing::Values(WaitCase{"InputPending", true, false, 500, 0, 0, 0},
                                           WaitCase{"IdleHandlerActs", false, true, 500, 1, 0, 0},
                                           WaitCase{"IdleThenDeadline", false, false, 500, 1, 500, 0},
                                           WaitCase{"DeadlinePassed", false, false, 5, 1, 0, 0},
                                           WaitCase{"NothingAtAll", false, false, std::nullopt, 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.situation); });

TEST(PlatformHeadlessBackend, IdleHandlerSeesTheDeadlineOfItsOwnWait) {
  HeadlessBackend backend;
  std::vector<std::optional<uint64_t>> seen;
  bool nested = false;
  backend.SetIdleHandler([&] {
    seen.push_back(backend.WaitingDeadline());
    if (!nested) {  // a modal loop started by the handler waits again, with its own deadline
      nested = true;
      backend.WaitForInput(std::nullopt);
      seen.push_back(backend.WaitingDeadline());
    }
    return true;
  });
  backend.WaitForInput(2000u);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::optional<uint64_t>(2000u));
  EXPECT_EQ(seen[1], std::nullopt);
  EXPECT_EQ(seen[2], std::optional<uint64_t>(2000u)) << "the outer deadline comes back";
  EXPECT_EQ(backend.WaitingDeadline(), std::nullopt);
}

TEST(PlatformHeadlessBackendDeathTest, AStuckWaitEndsTheProcessInsteadOfHanging) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        HeadlessBackend backend;
        backend.WaitForInput(std::nullopt);
      },
      "can never come");
  EXPECT_DEATH(
      {
        HeadlessBackend backend;
        backend.SetStuckHandler([] {});  // a handler that does not end the loop
        for (;;) backend.WaitForInput(std::nullopt);
      },
      "did not end");
}

TEST(PlatformHeadlessBackend, BeepsAreLoggedAndTakeTheirTime) {
  HeadlessBackend backend;
  backend.Beep(440, 100);
  backend.AdvanceBy(50);
  backend.Beep(880, 30);
  ASSERT_EQ(backend.Tones().size(), 2u);
  EXPECT_EQ(backend.Tones()[0].frequency, 440u);
  EXPECT_EQ(backend.Tones()[0].durationMilliseconds, 100u);
  EXPECT_EQ(backend.Tones()[0].startedAt, HeadlessBackend::kClockStart);
  EXPECT_EQ(backend.Tones()[1].frequency, 880u);
  EXPECT_EQ(backend.Tones()[1].startedAt, HeadlessBackend::kClockStart + 150);
  EXPECT_EQ(backend.Now(), HeadlessBackend::kClockStart + 180);
}

}  // namespace
}  // namespace pm::screen
