// The icon-theme pictures drawn from pointer art: whole-number enlargements keep every art pixel as
// a block, reductions take the mean of what is covered with transparent pixels counting only as
// lost cover, and inverted pixels are black.
#include <gtest/gtest.h>

#include <stdexcept>

#include "icon_scale.h"

namespace {

using namespace kestrova::pointer_art;

// Red and transparent over blue and inverted.
PointerArt TwoByTwo() {
  PointerArt art;
  art.width = art.height = 2;
  art.palette = {0xFF0000, 0x0000FF};
  art.pixels = {0, kTransparent, 1, kInverted};
  return art;
}

TEST(IconScale, EnlargingKeepsEachArtPixelAsABlock) {
  const std::vector<uint32_t> icon = ScaleIcon(TwoByTwo(), 4);
  const uint32_t expected[4][4] = {{0xFFFF0000, 0xFFFF0000, 0, 0},
                                   {0xFFFF0000, 0xFFFF0000, 0, 0},
                                   {0xFF0000FF, 0xFF0000FF, 0xFF000000, 0xFF000000},
                                   {0xFF0000FF, 0xFF0000FF, 0xFF000000, 0xFF000000}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(icon[y * 4 + x], expected[y][x]) << x << "," << y;
}

TEST(IconScale, ReducingAveragesTheCoveredColoursAndTheirCover) {
  // Three of four pixels cover: alpha 3/4; the colour is the mean of red, blue and black alone.
  EXPECT_EQ(ScaleIcon(TwoByTwo(), 1), std::vector<uint32_t>{0xBF550055u});
  PointerArt clear = TwoByTwo();
  clear.pixels.assign(4, kTransparent);
  EXPECT_EQ(ScaleIcon(clear, 1), std::vector<uint32_t>{0u});
}

TEST(IconScale, RefusesArtThatIsNotSquareAndSizeZero) {
  PointerArt wide = TwoByTwo();
  wide.width = 4;
  wide.height = 1;
  EXPECT_THROW(ScaleIcon(wide, 16), std::invalid_argument);
  EXPECT_THROW(ScaleIcon(TwoByTwo(), 0), std::invalid_argument);
}

}  // namespace
