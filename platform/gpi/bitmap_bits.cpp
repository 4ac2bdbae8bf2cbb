// Selecting a bitmap into a memory presentation space, and reading and writing its scan lines.
#include <cstring>

#include "gpi/bitmap_format.h"
#include "gpi/bitmap_state.h"
#include "gpi/gpi_state.h"
#include "gpi/presentation_space.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

bool IsMemoryPs(const PresentationSpace& ps) {
  const GpiState* state = State();
  const DeviceContext* dc = state && ps.dc ? state->contexts.Find(ps.dc) : nullptr;
  return dc && dc->kind == DcKind::Memory;
}

// The bitmap selected into `hps`, recording the error when there is none.
Bitmap* SelectedBitmap(HPS hps) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return nullptr;
  Bitmap* bitmap = FindBitmap(ps->bitmap);
  if (!bitmap) win::RecordError(PMERR_NO_BITMAP_SELECTED);
  return bitmap;
}

// The rows [first, first + count) that exist in the bitmap: the count, or -1 for a bad range.
LONG RowsInRange(const Bitmap& bitmap, LONG first, LONG count) {
  if (first < 0 || count < 0) return -1;
  const LONG height = bitmap.pixels.height();
  if (first >= height) return 0;
  return count < height - first ? count : height - first;
}

// The table queried bits at `bitCount` refer to: the bitmap's own at its own depth.
const std::vector<uint32_t>& QueryTable(const Bitmap& bitmap, USHORT bitCount) {
  if (bitCount == bitmap.bitCount && !bitmap.palette.empty()) return bitmap.palette;
  return StandardPalette(bitCount);
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using namespace pm::gpi;

HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return HBM_ERROR;
  if (!IsMemoryPs(*ps)) return win::Fail(PMERR_NOT_MEMORY_PS, HBM_ERROR);
  Bitmap* next = nullptr;
  if (hbm) {
    next = RequireBitmap(hbm);
    if (!next) return HBM_ERROR;
    if (next->handle != ps->bitmap && IsSelected(*next)) return win::Fail(PMERR_BITMAP_IS_SELECTED, HBM_ERROR);
  }
  const HBITMAP previous = FindBitmap(ps->bitmap) ? ps->bitmap : 0;
  if (Bitmap* old = FindBitmap(previous)) old->selectedInto = 0;
  ps->bitmap = hbm;
  if (next) next->selectedInto = hps;
  SetTargetSurface(*ps, next ? &next->pixels : nullptr);
  return previous;
}

// pbmiInfoTable names the format wanted (cbFix, planes, bit count); its size and colour table are
// filled in. A null buffer only fills the header.
LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer, PBITMAPINFO2 pbmiInfoTable) {
  const Bitmap* bitmap = SelectedBitmap(hps);
  if (!bitmap) return GPI_ALTERROR;
  std::optional<BitmapFormat> format = ReadBitmapFormat(pbmiInfoTable, false);
  if (!format) return win::Fail(PMERR_INVALID_INFO_TABLE, GPI_ALTERROR);
  const LONG rows = RowsInRange(*bitmap, lScanStart, lScans);
  if (rows < 0) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ALTERROR);

  format->width = bitmap->pixels.width();
  format->height = bitmap->pixels.height();
  format->coloursUsed = 0;
  BYTE* info = reinterpret_cast<BYTE*>(pbmiInfoTable);
  if (format->ShortForm()) {
    const USHORT size[2] = {static_cast<USHORT>(format->width), static_cast<USHORT>(format->height)};
    std::memcpy(info + 4, size, sizeof size);
  } else {
    const ULONG size[2] = {static_cast<ULONG>(format->width), static_cast<ULONG>(format->height)};
    std::memcpy(info + 4, size, sizeof size);
  }
  const std::vector<uint32_t>& table = QueryTable(*bitmap, format->bitCount);
  WriteColourTable(info, *format, table);
  if (pbBuffer) EncodeRows(bitmap->pixels, lScanStart, rows, *format, table, pbBuffer);
  return rows;
}

LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, const BYTE* pbBuffer, const BITMAPINFO2* pbmiInfoTable) {
  Bitmap* bitmap = SelectedBitmap(hps);
  if (!bitmap) return GPI_ALTERROR;
  std::optional<BitmapFormat> format = ReadBitmapFormat(pbmiInfoTable, false);
  if (!format) return win::Fail(PMERR_INVALID_INFO_TABLE, GPI_ALTERROR);
  const LONG rows = RowsInRange(*bitmap, lScanStart, lScans);
  if (rows < 0 || !pbBuffer) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ALTERROR);
  if (format->width == 0) format->width = bitmap->pixels.width();
  DecodeRows(*format, ReadColourTable(pbmiInfoTable, *format), pbBuffer, lScanStart, rows, bitmap->pixels,
             bitmap->Monochrome());
  return rows;
}
