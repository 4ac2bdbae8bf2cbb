#include "gpi/font_dialog_units.h"

#include "gpi/font_cache.h"
#include "gpi/font_size.h"

namespace pm::gpi {

SIZEL DialogUnitBase() {
  static const SIZEL base = [] {
    Font* font = RealizeFace(kDefaultFontFace, Em64FromPointTenths(kDefaultFontPoints * 10, FontResolution()));
    if (!font) return SIZEL{0, 0};
    return SIZEL{font->measures().averageCharWidth, font->measures().maxBaselineExtent()};
  }();
  return base;
}

}  // namespace pm::gpi
