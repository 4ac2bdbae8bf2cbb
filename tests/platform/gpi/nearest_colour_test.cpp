// The device's colours: a screen of fewer colours answers GpiQueryNearestColor, realized colours and
// DevQueryCaps with what it can show.
#include <gtest/gtest.h>

#include "draw_canvas.h"
#include "gpi/device_colours.h"

namespace pm::gpi::test {
namespace {

// One pairing of a screen depth and a wanted colour with the colour the screen can show for it.
struct NearestCase {
  LONG bits;
  uint32_t rgb;
  uint32_t nearest;
};

TEST(PlatformNearestColour, EachDepthRoundsToTheColoursItHas) {
  // Each channel is scaled to its own bits and back. At 16 bits, 0x34 in six-bit green is step 13
  // of 63, which widens to 0x35. At 8 bits the split is 3-3-2, so 0xCC becomes 0xDB in red and
  // green but 0xAA in blue.
  const NearestCase cases[] = {
      {24, 0x123456, 0x123456}, {32, 0x123456, 0x123456}, {16, 0x123456, 0x103552}, {16, 0xFFFFFF, 0xFFFFFF},
      {16, 0x000000, 0x000000}, {15, 0x123456, 0x103152}, {8, 0x123456, 0x002455},  {8, 0xCCCCCC, 0xDBDBAA},
      {4, 0x123456, 0x000080},  {4, 0xCCCCCC, 0xCCCCCC},  {4, 0xF0F0F0, 0xFFFFFF},  {4, 0x7F7F7F, 0x808080},
  };
  for (const NearestCase& c : cases)
    EXPECT_EQ(NearestDeviceColour(c.rgb, c.bits), c.nearest) << std::hex << c.rgb << " at " << std::dec << c.bits;
}

using PlatformNearestColourCalls = DrawCanvas;

TEST_F(PlatformNearestColourCalls, AScreenOfFewerColoursGivesItsNearestColour) {
  EXPECT_EQ(GpiQueryNearestColor(hps, 0, 0x123456), 0x123456);
  backend().SetColourBits(16);
  EXPECT_EQ(GpiQueryNearestColor(hps, 0, 0x123456), 0x103552);
  EXPECT_EQ(GpiQueryRGBColor(hps, LCOLOPT_REALIZED, 0x123456), 0x103552);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 0x123456), 0x123456);  // the logical colour, as set
  // One above 0xFFFFFF, so not an RGB value at all.
  EXPECT_EQ(GpiQueryNearestColor(hps, 0, 0x1000000), GPI_ALTERROR);

  backend().SetColourBits(4);
  EXPECT_EQ(GpiQueryNearestColor(hps, 0, 0x123456), 0x000080);
  LONG caps[3] = {};
  ASSERT_TRUE(DevQueryCaps(GpiQueryDevice(hps), CAPS_COLORS, 3, caps));
  EXPECT_EQ(caps[0], 16);  // CAPS_COLORS
  // The results start at CAPS_COLORS, so an item's place is its index less that start.
  EXPECT_EQ(caps[CAPS_COLOR_BITCOUNT - CAPS_COLORS], 4);
}

}  // namespace
}  // namespace pm::gpi::test
