// WinDrawBitmap: a bitmap, or part of it, copied or stretched onto a presentation space. A
// monochrome bitmap takes its colours from the call (or, with DBM_IMAGEATTRS, from the PS): 1 bits
// the foreground, 0 bits the background. DBM_HALFTONE ORs every other pel with white, as a fixed
// checkerboard on the PS's pels; DBM_INVERT inverts the source, DBM_XOR mixes it onto the target.
#include <algorithm>
#include <vector>

#include "gpi/bitmap_blit.h"
#include "gpi/bitmap_format.h"
#include "gpi/bitmap_state.h"
#include "win/errors.h"

using namespace pm;
using namespace pm::gpi;

BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, const RECTL* pwrcSrc, const POINTL* pptlDst, LONG clrFore, LONG clrBack,
                   ULONG fl) {
  PresentationSpace* ps = RequirePresentationSpace(hpsDst);
  if (!ps) return FALSE;
  const Bitmap* bitmap = RequireBitmap(hbm);
  if (!bitmap) return FALSE;
  if (!pptlDst) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  constexpr ULONG kKnownFlags = DBM_INVERT | DBM_HALFTONE | DBM_STRETCH | DBM_IMAGEATTRS | DBM_XOR;
  if (fl & ~kKnownFlags) return win::Fail(PMERR_INVALID_FLAG, FALSE);

  const screen::Surface& pels = bitmap->pixels;
  RECTL source = pwrcSrc ? *pwrcSrc : RECTL{0, 0, pels.width(), pels.height()};
  source = {std::max<LONG>(source.xLeft, 0), std::max<LONG>(source.yBottom, 0), std::min(source.xRight, pels.width()),
            std::min(source.yTop, pels.height())};
  const LONG sourceWidth = source.xRight - source.xLeft;
  const LONG sourceHeight = source.yTop - source.yBottom;
  if (sourceWidth <= 0 || sourceHeight <= 0) return TRUE;

  const RECTL target = (fl & DBM_STRETCH)
                           ? *reinterpret_cast<const RECTL*>(pptlDst)
                           : RECTL{pptlDst->x, pptlDst->y, pptlDst->x + sourceWidth, pptlDst->y + sourceHeight};
  const int64_t targetWidth = target.xRight - target.xLeft;
  const int64_t targetHeight = target.yTop - target.yBottom;
  if (targetWidth <= 0 || targetHeight <= 0) return TRUE;

  const bool imageAttrs = (fl & DBM_IMAGEATTRS) != 0;
  const uint32_t one = RgbOfColour(*ps, imageAttrs ? ps->attrs.colour : clrFore);
  const uint32_t zero = RgbOfColour(*ps, imageAttrs ? ps->attrs.backColour : clrBack);
  const uint32_t invert = (fl & DBM_INVERT) ? 0xFFFFFF : 0;
  const bool halftone = (fl & DBM_HALFTONE) != 0;
  const LONG mix = (fl & DBM_XOR) ? FM_XOR : FM_OVERPAINT;
  const bool mono = bitmap->Monochrome();

  // Source column of each target column, worked out once: a stretch divides per column, not per pel.
  std::vector<LONG> columns(static_cast<size_t>(targetWidth));
  for (int64_t i = 0; i < targetWidth; ++i)
    columns[static_cast<size_t>(i)] = source.xLeft + static_cast<LONG>(i * sourceWidth / targetWidth);
  ForEachVisibleRun(*ps, target, [&](LONG y, LONG x0, LONG x1, uint32_t* row) {
    const LONG sy = source.yBottom + static_cast<LONG>((y - target.yBottom) * int64_t{sourceHeight} / targetHeight);
    const uint32_t* sourceRow = pels.Row(sy);
    for (LONG x = x0; x < x1; ++x) {
      uint32_t value = sourceRow[columns[static_cast<size_t>(x - target.xLeft)]];
      if (mono) value = MonoBitOf(value) ? one : zero;
      value ^= invert;
      if (halftone && ((x + y) & 1)) value = 0xFFFFFF;
      row[x] = ApplyMix(mix, value, row[x]);
    }
  });
  return TRUE;
}
