// The window-level drawing helpers on a presentation space: WinFillRect, WinInvertRect and
// WinDrawBorder. Rectangles are RECTLs in PS coordinates, right and top sides excluded.
#include <algorithm>

#include "gpi/presentation_space.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// Fills [r) with the PS's area attributes (pattern, colours, mixes), PS coordinates.
void FillArea(PresentationSpace& ps, const RECTL& r) {
  for (LONG y = r.yBottom; y < r.yTop; ++y) FillPatternSpan(ps, r.xLeft, r.xRight, y);
}

// The four sides of a frame of width cx (left, right) and cy (bottom, top) inside r, not overlapping.
std::vector<RECTL> FrameSides(const RECTL& r, LONG cx, LONG cy) {
  cx = std::min(cx, (r.xRight - r.xLeft + 1) / 2);
  cy = std::min(cy, (r.yTop - r.yBottom + 1) / 2);
  return {
      {r.xLeft, r.yTop - cy, r.xRight, r.yTop},                // top
      {r.xLeft, r.yBottom, r.xRight, r.yBottom + cy},          // bottom
      {r.xLeft, r.yBottom + cy, r.xLeft + cx, r.yTop - cy},    // left
      {r.xRight - cx, r.yBottom + cy, r.xRight, r.yTop - cy},  // right
  };
}

RECTL Inset(const RECTL& r, LONG cx, LONG cy) { return {r.xLeft + cx, r.yBottom + cy, r.xRight - cx, r.yTop - cy}; }

void FillSolid(PresentationSpace& ps, const RECTL& r, uint32_t rgb) {
  for (LONG y = r.yBottom; y < r.yTop; ++y) FillSpan(ps, r.xLeft, r.xRight, y, rgb, FM_OVERPAINT);
}

// A one-pel bevel ring on r: `lit` on the left and top sides, `shaded` on the right and bottom.
void BevelRing(PresentationSpace& ps, const RECTL& r, uint32_t lit, uint32_t shaded) {
  if (r.xLeft >= r.xRight || r.yBottom >= r.yTop) return;
  FillSolid(ps, {r.xLeft, r.yBottom, r.xRight, r.yBottom + 1}, shaded);
  FillSolid(ps, {r.xRight - 1, r.yBottom + 1, r.xRight, r.yTop}, shaded);
  FillSolid(ps, {r.xLeft, r.yTop - 1, r.xRight - 1, r.yTop}, lit);
  FillSolid(ps, {r.xLeft, r.yBottom + 1, r.xLeft + 1, r.yTop - 1}, lit);
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;

// Solid, overpainting, whatever the PS's pattern and mix.
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!prcl) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  if (!gpi::IsValidColour(*ps, lColor)) return win::Fail(PMERR_INVALID_COLOR_ATTR, FALSE);
  gpi::FillSolid(*ps, *prcl, gpi::RgbOfColour(*ps, lColor));
  return TRUE;
}

BOOL WinInvertRect(HPS hps, const RECTL* prcl) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!prcl) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  for (LONG y = prcl->yBottom; y < prcl->yTop; ++y) gpi::FillSpan(*ps, prcl->xLeft, prcl->xRight, y, 0, FM_INVERT);
  return TRUE;
}

// The frame of width cx, cy inside *prcl in clrFore (with DB_AREAATTRS: the PS's colours and
// pattern), drawn as flCmd's low bits say: DB_PATCOPY, DB_PATINVERT (XOR), DB_DESTINVERT, or
// DB_AREAMIXMODE (the PS's mixes). DB_INTERIOR fills the inside with clrBack. DB_DLGBORDER bevels
// the frame: a light-and-dark ring outside, the reverse inside. DB_STANDARD counts cx and cy in
// system border widths (one pel here).
BOOL WinDrawBorder(HPS hps, const RECTL* prcl, LONG cx, LONG cy, LONG clrFore, LONG clrBack, ULONG flCmd) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!prcl || cx < 0 || cy < 0) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  if (flCmd & ~(DB_ROP | DB_INTERIOR | DB_AREAATTRS | DB_STANDARD | DB_DLGBORDER) || (flCmd & DB_ROP) > DB_AREAMIXMODE)
    return win::Fail(PMERR_INVALID_FLAG, FALSE);
  const bool areaAttrs = flCmd & DB_AREAATTRS;
  if (!areaAttrs && (!gpi::IsValidColour(*ps, clrFore) || !gpi::IsValidColour(*ps, clrBack)))
    return win::Fail(PMERR_INVALID_COLOR_ATTR, FALSE);
  const RECTL rect = *prcl;
  const gpi::PsAttributes saved = ps->attrs;
  gpi::PsAttributes& attrs = ps->attrs;
  if (!areaAttrs) {
    attrs.colour = clrFore;
    attrs.backColour = clrBack;
    attrs.pattern = PATSYM_SOLID;
  }
  switch (flCmd & DB_ROP) {
    case DB_PATCOPY: attrs.mix = FM_OVERPAINT, attrs.backMix = BM_OVERPAINT; break;
    case DB_PATINVERT: attrs.mix = FM_XOR, attrs.backMix = BM_XOR; break;
    case DB_DESTINVERT: attrs.mix = FM_INVERT, attrs.backMix = FM_INVERT; break;
    default: break;  // DB_AREAMIXMODE
  }
  for (const RECTL& side : gpi::FrameSides(rect, cx, cy)) gpi::FillArea(*ps, side);
  if (flCmd & DB_DLGBORDER) {
    const uint32_t light = gpi::RgbOfColour(*ps, SYSCLR_BUTTONLIGHT), dark = gpi::RgbOfColour(*ps, SYSCLR_BUTTONDARK);
    gpi::BevelRing(*ps, rect, light, dark);
    if (cx > 1 && cy > 1) gpi::BevelRing(*ps, gpi::Inset(rect, cx - 1, cy - 1), dark, light);
  }
  ps->attrs = saved;
  if (flCmd & DB_INTERIOR) gpi::FillSolid(*ps, gpi::Inset(rect, cx, cy), gpi::RgbOfColour(*ps, clrBack));
  return TRUE;
}
