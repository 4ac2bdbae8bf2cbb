// Colour resolution, the logical colour table and the colour and mix attributes of a PS.
#include "base/colours.h"
#include "gpi/device_colours.h"
#include "gpi/presentation_space.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

constexpr size_t kMaxTableSize = 4096;

bool IsSpecialColour(LONG colour) { return colour >= CLR_FALSE && colour <= CLR_BLACK; }

// What CLR_DEFAULT means for the foreground and the background in the PS's colour mode.
LONG DefaultForeground(const PsAttributes& attrs) { return attrs.rgbMode ? RGB_BLACK : CLR_NEUTRAL; }
LONG DefaultBackground(const PsAttributes& attrs) { return attrs.rgbMode ? RGB_WHITE : CLR_BACKGROUND; }

bool IsValidMix(LONG mix) { return mix >= FM_DEFAULT && mix <= FM_ONE && mix != 3; }
bool IsValidBackMix(LONG mix) {
  return mix == BM_DEFAULT || mix == BM_OR || mix == BM_OVERPAINT || mix == BM_XOR || mix == BM_LEAVEALONE;
}

}  // namespace

bool IsValidColour(const PresentationSpace& ps, LONG colour) {
  if (base::IsSysColour(colour) || IsSpecialColour(colour)) return true;
  if (colour < 0) return false;
  if (ps.attrs.rgbMode) return colour <= 0xFFFFFF;
  return static_cast<size_t>(colour) < ps.attrs.colourTable.size();
}

uint32_t RgbOfColour(const PresentationSpace& ps, LONG colour) {
  if (base::IsSysColour(colour)) return base::SysColourRgb(colour);
  switch (colour) {
    case CLR_WHITE:
    case CLR_TRUE: return 0xFFFFFF;
    case CLR_BLACK:
    case CLR_FALSE:
    case CLR_DEFAULT: return 0x000000;
    default: break;
  }
  if (!IsValidColour(ps, colour)) return 0;
  if (ps.attrs.rgbMode) return static_cast<uint32_t>(colour);
  return ps.attrs.colourTable[static_cast<size_t>(colour)];
}

}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, const LONG* alTable) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (flOptions & ~(LCOL_RESET | LCOL_REALIZABLE | LCOL_PURECOLOR)) return win::Fail(PMERR_INVALID_FLAG, FALSE);
  if (lCount < 0 || lStart < 0 || (lCount > 0 && !alTable)) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  gpi::PsAttributes& attrs = ps->attrs;
  std::vector<uint32_t> table = (flOptions & LCOL_RESET) ? base::DefaultColourTable() : attrs.colourTable;
  bool rgbMode = false;
  switch (lFormat) {
    case LCOLF_DEFAULT: table = base::DefaultColourTable(); break;
    case LCOLF_RGB: rgbMode = true; break;
    case LCOLF_CONSECRGB: {
      const size_t end = static_cast<size_t>(lStart) + static_cast<size_t>(lCount);
      if (end > gpi::kMaxTableSize) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
      if (table.size() < end) table.resize(end, 0);
      for (LONG i = 0; i < lCount; ++i)
        table[static_cast<size_t>(lStart + i)] = static_cast<uint32_t>(alTable[i]) & 0xFFFFFF;
      break;
    }
    case LCOLF_INDRGB: {
      if (lCount % 2) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
      for (LONG i = 0; i < lCount; i += 2) {
        const LONG index = alTable[i];
        if (index < 0 || static_cast<size_t>(index) >= gpi::kMaxTableSize)
          return win::Fail(PMERR_INVALID_COLOR_INDEX, FALSE);
        if (table.size() <= static_cast<size_t>(index)) table.resize(static_cast<size_t>(index) + 1, 0);
        table[static_cast<size_t>(index)] = static_cast<uint32_t>(alTable[i + 1]) & 0xFFFFFF;
      }
      break;
    }
    default: return win::Fail(PMERR_INVALID_COLOR_FORMAT, FALSE);
  }
  attrs.colourTable = std::move(table);
  attrs.rgbMode = rgbMode;
  attrs.colour = gpi::DefaultForeground(attrs);
  attrs.backColour = gpi::DefaultBackground(attrs);
  return TRUE;
}

LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ALTERROR;
  if (flOptions & ~(LCOLOPT_REALIZED | LCOLOPT_INDEX)) return win::Fail<LONG>(PMERR_INVALID_FLAG, GPI_ALTERROR);
  if (!gpi::IsValidColour(*ps, lColorIndex)) return win::Fail<LONG>(PMERR_INVALID_COLOR_INDEX, GPI_ALTERROR);
  const uint32_t rgb = gpi::RgbOfColour(*ps, lColorIndex);
  // Realized: the colour the device shows for it.
  return static_cast<LONG>(flOptions & LCOLOPT_REALIZED ? gpi::NearestDeviceColour(rgb, gpi::DeviceColourBits()) : rgb);
}

// The colour the device shows for the RGB value: the value itself on a 24-bit screen.
LONG GpiQueryNearestColor(HPS hps, ULONG, LONG lRgbIn) {
  if (!RequirePresentationSpace(hps)) return GPI_ALTERROR;
  if (lRgbIn < 0 || lRgbIn > 0xFFFFFF) return win::Fail<LONG>(PMERR_INVALID_COLOR_ATTR, GPI_ALTERROR);
  return static_cast<LONG>(gpi::NearestDeviceColour(static_cast<uint32_t>(lRgbIn), gpi::DeviceColourBits()));
}

BOOL GpiSetColor(HPS hps, LONG lColor) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (lColor == CLR_DEFAULT) lColor = gpi::DefaultForeground(ps->attrs);
  if (!gpi::IsValidColour(*ps, lColor)) return win::Fail(PMERR_INVALID_COLOR_ATTR, FALSE);
  ps->attrs.colour = lColor;
  return TRUE;
}

LONG GpiQueryColor(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.colour : CLR_ERROR;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (lColor == CLR_DEFAULT) lColor = gpi::DefaultBackground(ps->attrs);
  if (!gpi::IsValidColour(*ps, lColor)) return win::Fail(PMERR_INVALID_COLOR_ATTR, FALSE);
  ps->attrs.backColour = lColor;
  return TRUE;
}

LONG GpiQueryBackColor(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.backColour : CLR_ERROR;
}

BOOL GpiSetMix(HPS hps, LONG lMixMode) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!gpi::IsValidMix(lMixMode)) return win::Fail(PMERR_INVALID_MIX_ATTR, FALSE);
  ps->attrs.mix = lMixMode == FM_DEFAULT ? FM_OVERPAINT : lMixMode;
  return TRUE;
}

LONG GpiQueryMix(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.mix : FM_ERROR;
}

BOOL GpiSetBackMix(HPS hps, LONG lMixMode) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!gpi::IsValidBackMix(lMixMode)) return win::Fail(PMERR_INVALID_BACKGROUND_MIX_ATTR, FALSE);
  ps->attrs.backMix = lMixMode == BM_DEFAULT ? BM_LEAVEALONE : lMixMode;
  return TRUE;
}

LONG GpiQueryBackMix(HPS hps) {
  const PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.backMix : BM_ERROR;
}
