#include "gpi/font_size.h"

#include "win/platform_instance.h"

namespace pm::gpi {

LONG FontResolution() {
  if (!PlatformRunning()) return kDefaultFontResolution;
  const LONG resolution = Backend().FontResolution();
  return resolution > 0 ? resolution : kDefaultFontResolution;
}

}  // namespace pm::gpi
