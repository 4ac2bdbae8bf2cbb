// The pattern bitmaps. Rows are listed bottom row first, bit 7 is the leftmost pel. The dense
// patterns cover 7/8 ... 1/16 of their pels in an ordered dither, so each lighter one is a subset of
// the darker; HALFTONE is the checkerboard that disabled controls are drawn with.
#include <array>
#include <cstddef>

#include "gpi/patterns.h"

namespace pm::gpi {
namespace {

using Bits = std::array<uint8_t, 8>;

// 8 x 8 ordered-dither thresholds (0 ... 63).
constexpr uint8_t kThreshold[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

constexpr Bits Dense(int covered) {
  Bits bits{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (kThreshold[y][x] < covered) bits[static_cast<size_t>(y)] |= static_cast<uint8_t>(0x80 >> x);
  return bits;
}

constexpr Bits Or(const Bits& a, const Bits& b) {
  Bits bits{};
  for (size_t i = 0; i < 8; ++i) bits[i] = a[i] | b[i];
  return bits;
}

constexpr Bits kVert{0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88};
constexpr Bits kHoriz{0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
// Rising diagonals (lower left to upper right), thin and thick; falling ones mirror them.
constexpr Bits kDiag1{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr Bits kDiag2{0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81};
constexpr Bits kDiag3{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
constexpr Bits kDiag4{0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81};
constexpr Bits kSolid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Bits kBlank{};
constexpr Bits kHalftone{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Indexed by PATSYM_DEFAULT ... PATSYM_DIAGHATCH.
constexpr std::array<Bits, 20> kPatterns{
    kSolid,
    Dense(56),
    Dense(48),
    Dense(40),
    Dense(32),
    Dense(24),
    Dense(16),
    Dense(8),
    Dense(4),
    kVert,
    kHoriz,
    kDiag1,
    kDiag2,
    kDiag3,
    kDiag4,
    kBlank,
    kSolid,
    kHalftone,
    Or(kVert, kHoriz),
    Or(kDiag1, kDiag3),
};

}  // namespace

bool IsValidPattern(LONG pattern) {
  return (pattern >= PATSYM_DEFAULT && pattern <= PATSYM_DIAGHATCH) || pattern == PATSYM_BLANK;
}

uint8_t PatternRow(LONG pattern, LONG y) {
  if (pattern == PATSYM_BLANK || !IsValidPattern(pattern)) return 0;
  return kPatterns[static_cast<size_t>(pattern)][static_cast<size_t>(y & 7)];
}

}  // namespace pm::gpi
