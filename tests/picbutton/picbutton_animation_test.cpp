// The timer animation under virtual time, its start and stop conditions, and the press animation that
// steps the images from stop to stop, waiting the interval between them.
#include "picbutton_fixture.h"
#include "picbutton_test_ids.h"
#include "pm_controls.h"

namespace kestrova::test {
namespace {

using PicButtonAnimationTest = PicButtonTest;

std::vector<int16_t> MainButtonBlock(int16_t interval) {
  return CtlDataBlock(
      interval, {{PB_IMAGE_1, 0x0521, 1}, {PB_IMAGE_2, 0x0521, 1}, {PB_IMAGE_3, 0x0521, 1}, {PB_IMAGE_4, 0x0521, 1}});
}

MPARAM At(const RECTL& rect, LONG dx = 0) {
  return MPFROM2SHORT(static_cast<USHORT>((rect.xLeft + rect.xRight) / 2 + dx),
                      static_cast<USHORT>((rect.yBottom + rect.yTop) / 2));
}

TEST_F(PicButtonAnimationTest, AnimatedButtonStepsEveryIntervalAndReportsStops) {
  const std::vector<int16_t> block = MainButtonBlock(100);
  const HWND hwnd = Create(WS_VISIBLE | PBS_ANIMATEDBUTTON, &block);
  const std::vector<std::pair<SHORT, SHORT>> expected{{1, 1}, {2, 2}, {3, 3}, {0, 0}, {1, 1}};
  for (const auto& [image, checkState] : expected) {
    const uint64_t before = backend().Now();
    driver().Advance(100).RunScript();
    EXPECT_EQ(backend().Now(), before + 100);
    EXPECT_EQ(Data(hwnd).currentImage, image);
    EXPECT_EQ(Data(hwnd).checkState, checkState);
    EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_STOP}) << "one stop per step, no frame";
  }
}

TEST_F(PicButtonAnimationTest, PlainAnimationReportsEveryFrameAndItsStops) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_ANIMATION, 3, {2}, 50);
  driver().Advance(50).RunScript();
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_FRAME});
  driver().Advance(50).RunScript();
  EXPECT_EQ(TakeNotifications(), (std::vector<USHORT>{PBN_FRAME, PBN_STOP}));
  driver().Advance(50).RunScript();
  EXPECT_EQ(Data(hwnd).currentImage, 0);
  EXPECT_EQ(TakeNotifications(), (std::vector<USHORT>{PBN_FRAME, PBN_STOP})) << "the first image counts as a stop";
  EXPECT_EQ(LONG{static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd, WM_HITTEST, nullptr, nullptr)))}, HT_TRANSPARENT);
}

TEST_F(PicButtonAnimationTest, TimerRunsOnlyForAnimationTypesWithImagesAndInterval) {
  const std::vector<int16_t> noInterval = MainButtonBlock(0);
  const std::vector<int16_t> oneImage = CtlDataBlock(100, {{PB_IMAGE_1, 0x0521, 1}});
  const std::vector<int16_t> withInterval = MainButtonBlock(100);
  const HWND idle[] = {Create(WS_VISIBLE | PBS_ANIMATEDBUTTON, &noInterval),
                       Create(WS_VISIBLE | PBS_ANIMATEDBUTTON, &oneImage),
                       Create(WS_VISIBLE | PBS_PUSHBUTTON, &withInterval)};
  driver().Advance(300).RunScript();
  for (const HWND hwnd : idle) EXPECT_EQ(Data(hwnd).currentImage, 0);
  EXPECT_TRUE(TakeNotifications().empty());
}

TEST_F(PicButtonAnimationTest, PropertySetRestartsTheTimerAtTheNewInterval) {
  const std::vector<int16_t> block = MainButtonBlock(100);
  const HWND hwnd = Create(WS_VISIBLE | PBS_ANIMATEDBUTTON, &block);
  Set(hwnd, PROP_PIC_INTERVAL, 30);
  driver().Advance(30).RunScript();
  EXPECT_EQ(Data(hwnd).currentImage, 1);
  Set(hwnd, PROP_PIC_INTERVAL, 0);
  driver().Advance(200).RunScript();
  EXPECT_EQ(Data(hwnd).currentImage, 1) << "interval 0 stops the timer";
}

TEST_F(PicButtonAnimationTest, PressAnimationRunsFromStopToStop) {
  // Six slots, slot 0 a stop: pressing runs 0 to 2 and rests on 3; releasing inside runs 3 to 5 and
  // returns to 0; dragging out instead runs back to 0.
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON | PBS_OWNERDRAW, 6, {0}, 40);
  const RECTL window = Data(hwnd).rcWindow;
  uint64_t start = backend().Now();
  WinSendMsg(hwnd, WM_BUTTON1DOWN, At(window), nullptr);
  EXPECT_EQ(TakeDrawnImages(), (std::vector<ULONG>{0, 1, 2}));
  EXPECT_EQ(Data(hwnd).currentImage, 3);
  EXPECT_EQ(Data(hwnd).buttonState, PBST_TRACKING | PBST_DOWN);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), hwnd);
  EXPECT_EQ(backend().Now(), start + 2 * 40) << "a wait between images, none after the last";

  WinSendMsg(hwnd, WM_BUTTON1UP, At(window), nullptr);
  EXPECT_EQ(TakeDrawnImages(), (std::vector<ULONG>{3, 4, 5}));
  EXPECT_EQ(Data(hwnd).currentImage, 0);
  EXPECT_EQ(Data(hwnd).buttonState, PBST_UP);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED});

  WinSendMsg(hwnd, WM_BUTTON1DOWN, At(window), nullptr);
  TakeDrawnImages();
  start = backend().Now();
  WinSendMsg(hwnd, WM_MOUSEMOVE, At(window, 200), nullptr);
  EXPECT_EQ(TakeDrawnImages(), (std::vector<ULONG>{3, 2, 1}));
  EXPECT_EQ(Data(hwnd).currentImage, 0);
  EXPECT_EQ(backend().Now(), start + 2 * 40);
  WinSendMsg(hwnd, WM_BUTTON1UP, At(window, 200), nullptr);
  EXPECT_EQ(Data(hwnd).buttonState, PBST_UP);
  EXPECT_EQ(TakeNotifications(), (std::vector<USHORT>{PBN_MOUSEMOVE})) << "released outside: no click";
}

TEST_F(PicButtonAnimationTest, SingleImagePushButtonDrawsItOnceOnRelease) {
  const std::vector<int16_t> block = CtlDataBlock(0, {{PB_IMAGE_ABOUT, 0x0531, 1}});
  const HWND hwnd = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_OWNERDRAW, &block);
  WinSendMsg(hwnd, WM_BUTTON1DOWN, At(Data(hwnd).rcWindow), nullptr);
  EXPECT_TRUE(TakeDrawnImages().empty()) << "the press target is slot 0 itself";
  WinSendMsg(hwnd, WM_BUTTON1UP, At(Data(hwnd).rcWindow), nullptr);
  EXPECT_EQ(TakeDrawnImages(), std::vector<ULONG>{0});
  EXPECT_EQ(Data(hwnd).currentImage, 0) << "past the last slot, then back to the first";
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED});
}

TEST_F(PicButtonAnimationTest, AnimatedButtonClickStepsNoImages) {
  const std::vector<int16_t> block = MainButtonBlock(100);
  const HWND hwnd = Create(WS_VISIBLE | PBS_ANIMATEDBUTTON | PBS_OWNERDRAW, &block);
  driver().Advance(200).RunScript();
  TakeNotifications();
  TakeDrawnImages();
  const uint64_t start = backend().Now();
  WinSendMsg(hwnd, WM_BUTTON1DOWN, At(Data(hwnd).rcWindow), nullptr);
  EXPECT_EQ(Data(hwnd).buttonState, PBST_TRACKING | PBST_DOWN) << "sunk";
  WinSendMsg(hwnd, WM_BUTTON1UP, At(Data(hwnd).rcWindow), nullptr);
  EXPECT_EQ(Data(hwnd).buttonState, PBST_UP);
  EXPECT_EQ(Data(hwnd).currentImage, 2);
  EXPECT_EQ(Data(hwnd).checkState, 0);
  EXPECT_TRUE(TakeDrawnImages().empty());
  EXPECT_EQ(backend().Now(), start);
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED});
}

TEST_F(PicButtonAnimationTest, FocusMovesKeepTheAnimationsPlace) {
  const std::vector<int16_t> block = MainButtonBlock(100);
  const HWND animated = Create(WS_VISIBLE | PBS_ANIMATEDBUTTON, &block);
  const HWND push = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON | PBS_DISABLEDIMAGE, 3, {1, 2});
  driver().Advance(200).RunScript();
  Set(push, PROP_PIC_CURRENTIMAGE, 2);
  for (const bool isDefault : {true, false, true}) {
    for (const HWND hwnd : {animated, push}) {
      EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETDEFAULT, MPFROMSHORT(isDefault), nullptr)), 1u);
      EXPECT_EQ((WinQueryWindowULong(hwnd, QWL_STYLE) & PBS_DEFAULT) != 0, isDefault);
      EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, WM_QUERYDLGCODE, nullptr, nullptr)), isDefault ? 0x12u : 0x22u);
    }
    EXPECT_EQ(Data(animated).currentImage, 2) << "the animation goes on where it was";
    EXPECT_EQ(Data(push).currentImage, 1) << "a push button returns to its resting image";
  }
}

}  // namespace
}  // namespace kestrova::test
