// Device contexts: DevOpenDC (memory and information devices), DevCloseDC, DevQueryCaps. Every
// device has the screen's capabilities: the screen's colours at the screen's font resolution.
#include <array>

#include "gpi/device_colours.h"
#include "gpi/gpi_state.h"
#include "win/errors.h"
#include "win/platform_instance.h"
#include "win/platform_state.h"

using namespace pm;

// The anchor block is not checked: memory devices need only a running platform.
HDC DevOpenDC(HAB, LONG lType, PCSZ, LONG lCount, PDEVOPENDATA pdopData, HDC hdcComp) {
  gpi::GpiState* state = gpi::State();
  if (!state) return 0;
  if (lType != OD_MEMORY && lType != OD_INFO) return win::Fail<HDC>(PMERR_INVALID_DEVICE_TYPE, 0);
  if (lCount < 0 || (lCount > 0 && !pdopData)) return win::Fail<HDC>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  if (hdcComp && !state->contexts.Find(hdcComp)) return win::Fail<HDC>(PMERR_INVALID_HDC, 0);
  auto [handle, dc] = state->contexts.Add();
  if (!dc) return 0;
  dc->handle = handle;
  dc->kind = lType == OD_MEMORY ? gpi::DcKind::Memory : gpi::DcKind::Info;
  return handle;
}

// A device context with a presentation space still associated stays open.
HMF DevCloseDC(HDC hdc) {
  gpi::GpiState* state = gpi::State();
  gpi::DeviceContext* dc = gpi::RequireDeviceContext(hdc);
  if (!state || !dc) return DEV_ERROR;
  if (dc->kind == gpi::DcKind::Window) return win::Fail<HMF>(PMERR_INVALID_HDC, DEV_ERROR);
  if (dc->ps && state->spaces.Find(dc->ps)) return win::Fail<HMF>(PMERR_HDC_BUSY, DEV_ERROR);
  state->contexts.Remove(hdc);
  return DEV_OK;
}

BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray) {
  if (!gpi::RequireDeviceContext(hdc)) return FALSE;
  if (lStart < 0 || lStart > CAPS_DEVICE_POLYSET_POINTS || lCount < 0 || (lCount > 0 && !alArray))
    return win::Fail(PMERR_INVALID_CAPS_RANGE, FALSE);
  const SIZEL screen = Backend().ScreenSize();
  const LONG dpi = Backend().FontResolution();
  const LONG pelsPerMetre = (dpi * 10000 + 127) / 254;
  const LONG colourBits = gpi::DeviceColourBits();
  std::array<LONG, CAPS_DEVICE_POLYSET_POINTS + 1> caps{};
  caps[CAPS_TECHNOLOGY] = 1;  // raster display
  caps[CAPS_WIDTH] = screen.cx;
  caps[CAPS_HEIGHT] = screen.cy;
  caps[CAPS_HORIZONTAL_RESOLUTION] = pelsPerMetre;
  caps[CAPS_VERTICAL_RESOLUTION] = pelsPerMetre;
  caps[CAPS_CHAR_WIDTH] = 8;
  caps[CAPS_CHAR_HEIGHT] = 16;
  caps[CAPS_SMALL_CHAR_WIDTH] = 8;
  caps[CAPS_SMALL_CHAR_HEIGHT] = 8;
  caps[CAPS_COLORS] = gpi::DeviceColourCount(colourBits);
  caps[CAPS_COLOR_PLANES] = 1;
  caps[CAPS_COLOR_BITCOUNT] = colourBits;
  caps[CAPS_COLOR_TABLE_SUPPORT] = 1;  // RGB colour tables
  caps[CAPS_MOUSE_BUTTONS] = 3;
  caps[CAPS_FOREGROUND_MIX_SUPPORT] = 0x7;  // OR, overpaint, XOR and the others
  caps[CAPS_BACKGROUND_MIX_SUPPORT] = 0x7;
  caps[CAPS_BITMAP_FORMATS] = 1;
  caps[CAPS_RASTER_CAPS] = 0x5;  // bit blits, stretching
  caps[CAPS_PHYS_COLORS] = gpi::DeviceColourCount(colourBits);
  caps[CAPS_COLOR_INDEX] = 4095;
  caps[CAPS_HORIZONTAL_FONT_RES] = dpi;
  caps[CAPS_VERTICAL_FONT_RES] = dpi;
  caps[CAPS_LINEWIDTH_THICK] = 2;
  for (LONG i = 0; i < lCount; ++i) {
    const LONG item = lStart + i;
    alArray[i] = item <= CAPS_DEVICE_POLYSET_POINTS ? caps[static_cast<size_t>(item)] : 0;
  }
  return TRUE;
}
