// GpiBitBlt: any of the 256 raster operations on source, pattern and destination, between any two
// presentation spaces (windows and memory device contexts alike), stretched by nearest pel when the
// rectangles differ in size.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gpi/bitmap_format.h"
#include "gpi/bitmap_state.h"
#include "gpi/patterns.h"
#include "gpi/presentation_space.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// A monochrome bitmap holds bits: copied into colour, 1 takes the target's foreground colour and 0
// its background colour.
bool IsMonochromeSource(const PresentationSpace& source, const PresentationSpace& target) {
  const Bitmap* from = source.bitmap ? FindBitmap(source.bitmap) : nullptr;
  const Bitmap* to = target.bitmap ? FindBitmap(target.bitmap) : nullptr;
  return from && from->Monochrome() && !(to && to->Monochrome());
}

screen::Surface ColouredBits(const screen::Surface& bits, uint32_t one, uint32_t zero) {
  screen::Surface coloured = bits;
  for (LONG y = 0; y < coloured.height(); ++y) {
    uint32_t* row = coloured.Row(y);
    for (LONG x = 0; x < coloured.width(); ++x) row[x] = row[x] == kMonoOne ? one : zero;
  }
  return coloured;
}

bool UsesSource(uint8_t rop) { return ((rop >> 2) ^ rop) & 0x33; }
bool UsesPattern(uint8_t rop) { return ((rop >> 4) ^ rop) & 0x0F; }

// Where target column c and row r (from the target rectangle's corner) take their source pel, in
// source surface coordinates; -1 where the source has no pel.
std::vector<LONG> SourceIndexes(LONG targetSize, LONG sourceStart, LONG sourceSize, LONG limit) {
  std::vector<LONG> indexes(static_cast<size_t>(targetSize));
  for (LONG i = 0; i < targetSize; ++i) {
    const LONG at = sourceStart + static_cast<LONG>(static_cast<int64_t>(i) * sourceSize / targetSize);
    indexes[static_cast<size_t>(i)] = at >= 0 && at < limit ? at : -1;
  }
  return indexes;
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;

LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop, ULONG flOptions) {
  PresentationSpace* target = gpi::RequirePresentationSpace(hpsTarget);
  if (!target) return GPI_ERROR;
  if (lRop < 0 || lRop > 0xFF) return win::Fail<LONG>(PMERR_INVALID_ROP, GPI_ERROR);
  if (flOptions & ~(BBO_AND | BBO_IGNORE | BBO_PAL_COLORS | BBO_NO_COLOR_INFO))
    return win::Fail<LONG>(PMERR_INVALID_FLAG, GPI_ERROR);
  const uint8_t rop = static_cast<uint8_t>(lRop);
  const bool usesSource = gpi::UsesSource(rop);
  if (!aptlPoints || lCount < (usesSource ? 3 : 2) || lCount > 4)
    return win::Fail<LONG>(PMERR_INVALID_BITBLT_POINTS, GPI_ERROR);
  PresentationSpace* source = nullptr;
  if (usesSource && !(source = gpi::RequirePresentationSpace(hpsSource))) return GPI_ERROR;

  const LONG tx0 = std::min(aptlPoints[0].x, aptlPoints[1].x), tx1 = std::max(aptlPoints[0].x, aptlPoints[1].x);
  const LONG ty0 = std::min(aptlPoints[0].y, aptlPoints[1].y), ty1 = std::max(aptlPoints[0].y, aptlPoints[1].y);
  const LONG tw = tx1 - tx0, th = ty1 - ty0;
  if (tw == 0 || th == 0 || !target->surface) return GPI_OK;
  POINTL s0{0, 0};
  LONG sw = tw, sh = th;
  if (usesSource) {
    s0 = aptlPoints[2];
    if (lCount == 4) {
      sw = aptlPoints[3].x - s0.x;
      sh = aptlPoints[3].y - s0.y;
      if (sw <= 0 || sh <= 0) return win::Fail<LONG>(PMERR_INVALID_BITBLT_POINTS, GPI_ERROR);
    }
  }

  const bool usesPattern = gpi::UsesPattern(rop);
  const uint32_t fore = gpi::RgbOfColour(*target, target->attrs.colour);
  const uint32_t back = gpi::RgbOfColour(*target, target->attrs.backColour);
  const screen::Surface* sourcePels = source ? source->surface : nullptr;
  if (usesSource && !sourcePels) return GPI_OK;
  // Reading and writing the same surface: read from a copy taken first.
  screen::Surface snapshot;
  if (sourcePels && gpi::IsMonochromeSource(*source, *target)) {
    snapshot = gpi::ColouredBits(*sourcePels, fore, back);
    sourcePels = &snapshot;
  } else if (sourcePels && sourcePels == target->surface) {
    snapshot = *sourcePels;
    sourcePels = &snapshot;
  }
  std::vector<LONG> columns, rows;
  if (sourcePels) {
    columns = gpi::SourceIndexes(tw, s0.x + source->origin.x, sw, sourcePels->width());
    rows = gpi::SourceIndexes(th, s0.y + source->origin.y, sh, sourcePels->height());
  }
  const bool sameSize = sw == tw;
  const LONG offset = tx0 + target->origin.x;  // surface column of target column 0

  for (LONG r = 0; r < th; ++r) {
    const LONG y = ty0 + r;
    const uint32_t* sourceRow = nullptr;
    if (sourcePels) {
      if (rows[static_cast<size_t>(r)] < 0) continue;
      sourceRow = sourcePels->Row(rows[static_cast<size_t>(r)]);
    }
    const uint8_t patternRow = gpi::PatternRow(target->attrs.pattern, y);
    gpi::ForEachDrawableRun(*target, tx0, tx1, y, [&](uint32_t* pels, LONG a, LONG b) {
      if (sourceRow && sameSize) {  // clip the run to the source's columns
        while (a < b && columns[static_cast<size_t>(a - offset)] < 0) ++a;
        while (b > a && columns[static_cast<size_t>(b - 1 - offset)] < 0) --b;
        if (rop == ROP_SRCCOPY) {
          if (a < b)
            std::memmove(pels + a, sourceRow + columns[static_cast<size_t>(a - offset)],
                         static_cast<size_t>(b - a) * sizeof(uint32_t));
          return;
        }
      }
      for (LONG sx = a; sx < b; ++sx) {
        uint32_t s = 0;
        if (sourceRow) {
          const LONG column = columns[static_cast<size_t>(sx - offset)];
          if (column < 0) continue;
          s = sourceRow[column];
        }
        const uint32_t p = usesPattern ? (gpi::PatternBit(patternRow, sx - target->origin.x) ? fore : back) : 0;
        pels[sx] = gpi::ApplyRop(rop, s, p, pels[sx]);
      }
    });
  }
  return GPI_OK;
}
