#include "gpi/device_colours.h"

#include "base/colours.h"
#include "win/platform_instance.h"

namespace pm::gpi {
namespace {

// One 8-bit channel rounded to `bits` and widened back to 8 bits, as the device shows it.
uint32_t RoundChannel(uint32_t value, int bits) {
  const uint32_t levels = (1u << bits) - 1;
  const uint32_t level = (value * levels + 127) / 255;
  return (level * 255 + levels / 2) / levels;
}

uint32_t RoundChannels(uint32_t rgb, int redBits, int greenBits, int blueBits) {
  return RoundChannel(rgb >> 16 & 0xFF, redBits) << 16 | RoundChannel(rgb >> 8 & 0xFF, greenBits) << 8 |
         RoundChannel(rgb & 0xFF, blueBits);
}

uint32_t DistanceSquared(uint32_t a, uint32_t b) {
  uint32_t sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    sum += static_cast<uint32_t>(d * d);
  }
  return sum;
}

// The first of the default colours nearest to `rgb`.
uint32_t NearestDefaultColour(uint32_t rgb) {
  uint32_t best = 0;
  uint32_t bestDistance = UINT32_MAX;
  for (uint32_t candidate : base::DefaultColourTable()) {
    const uint32_t distance = DistanceSquared(rgb, candidate);
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

LONG DeviceColourBits() { return Backend().ColourBits(); }

LONG DeviceColourCount(LONG colourBits) {
  if (colourBits >= 24) return 1 << 24;
  if (colourBits >= 16) return 1 << 16;
  if (colourBits >= 15) return 1 << 15;
  if (colourBits >= 8) return 1 << 8;
  return static_cast<LONG>(base::DefaultColourTable().size());
}

uint32_t NearestDeviceColour(uint32_t rgb, LONG colourBits) {
  rgb &= 0xFFFFFF;
  if (colourBits >= 24) return rgb;
  if (colourBits >= 16) return RoundChannels(rgb, 5, 6, 5);
  if (colourBits >= 15) return RoundChannels(rgb, 5, 5, 5);
  if (colourBits >= 8) return RoundChannels(rgb, 3, 3, 2);
  return NearestDefaultColour(rgb);
}

}  // namespace pm::gpi
