// Fixture of the drawing tests: a running platform and a micro PS on a memory device context whose
// target is a small white surface owned by the test, plus a picture of that surface as text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "gpi/presentation_space.h"
#include "platform_test.h"
#include "pm_dev.h"
#include "pm_gpi.h"

namespace pm::gpi::test {

inline constexpr uint32_t kWhite = 0xFFFFFF;

class DrawCanvas : public harness::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    dc_ = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
    ASSERT_NE(dc_, 0u);
    SIZEL size{surface.width(), surface.height()};
    hps = GpiCreatePS(hab(), dc_, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ASSERT_NE(hps, 0u);
    SetTargetSurface(*ResolvePresentationSpace(hps), &surface);
    ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr));
    ASSERT_TRUE(GpiSetColor(hps, 0x000000));
  }
  void TearDown() override {
    GpiDestroyPS(hps);
    DevCloseDC(dc_);
    PlatformTest::TearDown();
  }

  void Resize(LONG width, LONG height) {
    surface.Resize(width, height, kWhite);
    SetTargetSurface(*ResolvePresentationSpace(hps), &surface);
  }

  // Rows top first; '#' for a pel of `ink`, '.' for white, '?' for anything else.
  std::string Art(uint32_t ink = 0x000000) const {
    std::string art;
    for (LONG y = surface.height() - 1; y >= 0; --y) {
      for (LONG x = 0; x < surface.width(); ++x) {
        const uint32_t p = surface.Pixel(x, y);
        art += p == ink ? '#' : p == kWhite ? '.' : '?';
      }
      art += '\n';
    }
    return art;
  }
  int Count(uint32_t rgb) const {
    int n = 0;
    for (LONG y = 0; y < surface.height(); ++y)
      for (LONG x = 0; x < surface.width(); ++x) n += surface.Pixel(x, y) == rgb;
    return n;
  }
  void MoveTo(LONG x, LONG y) {
    const POINTL p{x, y};
    ASSERT_TRUE(GpiMove(hps, &p));
  }
  void LineTo(LONG x, LONG y) {
    const POINTL p{x, y};
    ASSERT_EQ(GpiLine(hps, &p), GPI_OK);
  }

  screen::Surface surface{8, 6, kWhite};
  HPS hps = 0;

 private:
  HDC dc_ = 0;
};

}  // namespace pm::gpi::test
