// The colours a device can show. The screen shows colours of its backend's depth (ColourBits); every
// device has the screen's colours. Internal to platform/gpi.
#pragma once
#include <cstdint>

#include "pm_types.h"

namespace pm::gpi {

// Bits per pel of the screen's colours: 24 (or more), 16 (5-6-5), 15 (5-5-5), 8 (3-3-2), or fewer: the
// 16 colours of the default colour table.
LONG DeviceColourBits();
// How many colours that is.
LONG DeviceColourCount(LONG colourBits);

// The colour a device of `colourBits` shows for `rgb` (0x00RRGGBB): each channel rounded to its bits,
// or the nearest of the 16 default colours.
uint32_t NearestDeviceColour(uint32_t rgb, LONG colourBits);

}  // namespace pm::gpi
