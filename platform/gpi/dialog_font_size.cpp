#include "gpi/dialog_font_size.h"

#include <iterator>

#include "gpi/font_dialog_units.h"
#include "gpi/font_size.h"
#include "win/platform_instance.h"

namespace pm::gpi {
namespace {

// Smallest screen (in 96 dpi pixels) for each size, largest size first. The windows of a template
// laid out at 10 points for 1024 by 768 are about 830 pixels wide; at 9 points they fit 800 by 600,
// at 7 points 640 by 480.
struct ScreenClass {
  LONG width, height, points;
};
constexpr ScreenClass kScreenClasses[] = {{1024, 768, kDefaultFontPoints}, {800, 600, 9}, {0, 0, 7}};

}  // namespace

LONG DialogFontPoints(SIZEL screen, LONG dotsPerInch) {
  if (dotsPerInch <= 0) dotsPerInch = kDefaultFontResolution;
  const LONG width = screen.cx * kDefaultFontResolution / dotsPerInch;
  const LONG height = screen.cy * kDefaultFontResolution / dotsPerInch;
  for (const ScreenClass& c : kScreenClasses)
    if (width >= c.width && height >= c.height) return c.points;
  return kScreenClasses[std::size(kScreenClasses) - 1].points;
}

LONG DefaultFontPoints() {
  if (!PlatformRunning()) return kDefaultFontPoints;
  return DialogFontPoints(Backend().ScreenSize(), FontResolution());
}

LONG PresParamPointTenths(LONG pointTenths) { return pointTenths * DefaultFontPoints() / kDefaultFontPoints; }

}  // namespace pm::gpi
