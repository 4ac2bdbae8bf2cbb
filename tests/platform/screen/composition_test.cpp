// What the headless screen shows: the presented parts of each top-level window's surface, composed
// in z-order over the desktop.
#include <gtest/gtest.h>

#include "screen/headless_backend.h"

namespace pm::screen {
namespace {

constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kBlue = 0x000000FF;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr HWND kBack = 101;
constexpr HWND kFront = 102;

void PresentAll(HeadlessBackend& backend, HWND window, LONG cx, LONG cy, uint32_t colour) {
  const Surface surface(cx, cy, colour);
  backend.Present(window, surface, {0, 0, cx, cy});
}

// Two windows overlapping in (150..200, 150..200).
class PlatformHeadlessComposition : public ::testing::Test {
 protected:
  void SetUp() override {
    PresentAll(backend, kBack, 100, 100, kRed);
    PresentAll(backend, kFront, 100, 100, kBlue);
    backend.SetTopLevelWindows({{kFront, {150, 150, 250, 250}, "front"}, {kBack, {100, 100, 200, 200}, "back"}});
  }
  HeadlessBackend backend;
};

TEST_F(PlatformHeadlessComposition, WindowsStackInZOrderOverTheDesktop) {
  EXPECT_EQ(backend.ScreenPixel(120, 120), kRed);
  EXPECT_EQ(backend.ScreenPixel(175, 175), kBlue) << "the overlap shows the topmost window";
  EXPECT_EQ(backend.ScreenPixel(240, 240), kBlue);
  EXPECT_EQ(backend.ScreenPixel(99, 100), HeadlessBackend::kDesktopColour);
  EXPECT_EQ(backend.ScreenPixel(250, 249), HeadlessBackend::kDesktopColour) << "right edge is exclusive";

  backend.SetTopLevelWindows({{kBack, {100, 100, 200, 200}, "back"}, {kFront, {150, 150, 250, 250}, "front"}});
  EXPECT_EQ(backend.ScreenPixel(175, 175), kRed) << "raising the back window";

  backend.SetTopLevelWindows({{kFront, {150, 150, 250, 250}, "front"}});
  EXPECT_EQ(backend.ScreenPixel(120, 120), HeadlessBackend::kDesktopColour) << "a window left out is hidden";
}

TEST_F(PlatformHeadlessComposition, OnlyPresentedAreasChange) {
  Surface changed(100, 100, kGreen);  // the whole surface changed, only a corner is presented
  backend.Present(kFront, changed, {0, 0, 10, 10});
  EXPECT_EQ(backend.ScreenPixel(155, 155), kGreen);
  EXPECT_EQ(backend.ScreenPixel(165, 165), kBlue) << "not presented, so the old pixels stay";

  backend.Present(kFront, changed, {90, 90, 500, 500});  // clipped to the surface
  ASSERT_FALSE(backend.Presentations().empty());
  const RECTL last = backend.Presentations().back().dirty;
  EXPECT_EQ(last.xRight, 100);
  EXPECT_EQ(last.yTop, 100);
  EXPECT_EQ(backend.ScreenPixel(245, 245), kGreen);
}

TEST_F(PlatformHeadlessComposition, AGrownSurfaceKeepsWhatWasPresented) {
  Surface grown(150, 150, kGreen);
  backend.Present(kFront, grown, {120, 120, 150, 150});
  backend.SetTopLevelWindows({{kFront, {150, 150, 300, 300}, "front"}});
  const Surface* image = backend.PresentedImage(kFront);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 150);
  EXPECT_EQ(backend.ScreenPixel(160, 160), kBlue) << "presented before the resize";
  EXPECT_EQ(backend.ScreenPixel(260, 200), HeadlessBackend::kUnpresentedColour) << "new, never presented";
  EXPECT_EQ(backend.ScreenPixel(290, 290), kGreen);
}

TEST_F(PlatformHeadlessComposition, WindowsPartlyOffTheScreenAreClipped) {
  PresentAll(backend, kBack, 300, 300, kRed);
  backend.SetTopLevelWindows({{kBack, {-100, 600, 200, 900}, "back"}});
  EXPECT_EQ(backend.ScreenPixel(0, 767), kRed);
  EXPECT_EQ(backend.ScreenPixel(199, 600), kRed);
  EXPECT_EQ(backend.ScreenPixel(200, 600), HeadlessBackend::kDesktopColour);
  EXPECT_EQ(backend.ScreenPixel(-1, 700), HeadlessBackend::kDesktopColour) << "off the screen";
}

TEST(PlatformHeadlessScreen, AWindowThatNeverPresentedShowsTheDesktop) {
  HeadlessBackend backend;
  backend.SetTopLevelWindows({{kFront, {0, 0, 50, 50}, "silent"}});
  EXPECT_EQ(backend.PresentedImage(kFront), nullptr);
  EXPECT_EQ(backend.ScreenPixel(10, 10), HeadlessBackend::kDesktopColour);
}

}  // namespace
}  // namespace pm::screen
