#include "gpi/font_dialog_units.h"

#include "gpi/dialog_font_size.h"
#include "gpi/font_cache.h"
#include "gpi/font_size.h"

namespace pm::gpi {

SIZEL DialogUnitBase() {
  // The default font's size follows the screen; each size is measured once.
  static LONG measuredEm64 = 0;
  static SIZEL base{0, 0};
  const LONG em64 = Em64FromPointTenths(DefaultFontPoints() * 10, FontResolution());
  if (em64 != measuredEm64) {
    Font* font = RealizeFace(kDefaultFontFace, em64);
    base = font ? SIZEL{font->measures().averageCharWidth, font->measures().maxBaselineExtent()} : SIZEL{0, 0};
    measuredEm64 = em64;
  }
  return base;
}

}  // namespace pm::gpi
