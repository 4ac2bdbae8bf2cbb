// Font sizes: PM names sizes in points ("8.Helv"); faces are sized by their em height in pixels at the
// screen's font resolution (96 dots per inch: 8 points are 10 2/3 pixels).
#pragma once
#include "pm_types.h"

namespace pm::gpi {

inline constexpr LONG kDefaultFontResolution = 96;

// The screen's font resolution: the running platform's backend, else the default.
LONG FontResolution();

// Em height in 1/64 pixel of a size in tenths of a point, rounded.
constexpr LONG Em64FromPointTenths(LONG pointTenths, LONG resolution) {
  return static_cast<LONG>((static_cast<int64_t>(pointTenths) * resolution * 64 + 360) / 720);
}
// Size in tenths of a point of an em height in 1/64 pixel, rounded.
constexpr LONG PointTenthsFromEm64(LONG emHeight64, LONG resolution) {
  return resolution > 0 ? static_cast<LONG>((static_cast<int64_t>(emHeight64) * 720 + resolution * 32) /
                                            (static_cast<int64_t>(resolution) * 64))
                        : 0;
}

}  // namespace pm::gpi
