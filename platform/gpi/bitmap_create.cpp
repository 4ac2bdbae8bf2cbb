// GpiCreateBitmap, GpiDeleteBitmap and the queries of a bitmap's format.
#include <cstring>

#include "gpi/bitmap_format.h"
#include "gpi/bitmap_state.h"
#include "gpi/presentation_space.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// The formats a memory bitmap can have, the screen's own first.
constexpr LONG kDeviceFormats[][2] = {{1, 24}, {1, 1}, {1, 4}, {1, 8}};

std::vector<uint32_t> PaletteFor(USHORT bitCount, const BitmapFormat* data, const void* dataInfo) {
  if (bitCount > 8) return {};
  if (bitCount == 1) return StandardPalette(1);
  if (data && data->bitCount == bitCount) {
    std::vector<uint32_t> table = ReadColourTable(dataInfo, *data);
    if (!table.empty()) return table;
  }
  return StandardPalette(bitCount);
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using namespace pm::gpi;

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions, const BYTE* pbInitData,
                        const BITMAPINFO2* pbmiInfoTable) {
  if (!RequirePresentationSpace(hps)) return 0;
  if (flOptions & ~CBM_INIT) return win::Fail<HBITMAP>(PMERR_INVALID_FLAG, 0);
  const std::optional<BitmapFormat> format = ReadBitmapFormat(pbmpNew);
  if (!format) return win::Fail<HBITMAP>(PMERR_INVALID_INFO_TABLE, 0);

  std::optional<BitmapFormat> data;
  if (flOptions & CBM_INIT) {
    if (!pbInitData) return win::Fail<HBITMAP>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
    data = ReadBitmapFormat(pbmiInfoTable, false);
    if (!data) return win::Fail<HBITMAP>(PMERR_INVALID_INFO_TABLE, 0);
    if (data->width == 0) data->width = format->width;
    if (data->height == 0) data->height = format->height;
  }

  const HBITMAP handle = NewBitmap(format->width, format->height, format->bitCount,
                                   PaletteFor(format->bitCount, data ? &*data : nullptr, pbmiInfoTable));
  Bitmap* bitmap = FindBitmap(handle);
  if (!bitmap) return win::Fail<HBITMAP>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  if (data) {
    const LONG rows = data->height < format->height ? data->height : format->height;
    DecodeRows(*data, ReadColourTable(pbmiInfoTable, *data), pbInitData, 0, rows, bitmap->pixels, bitmap->Monochrome());
  }
  return handle;
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
  Bitmap* bitmap = RequireBitmap(hbm);
  if (!bitmap) return FALSE;
  if (IsSelected(*bitmap)) return win::Fail(PMERR_BITMAP_IS_SELECTED, FALSE);
  DestroyBitmap(hbm);
  return TRUE;
}

BOOL GpiQueryBitmapParameters(HBITMAP hbm, PBITMAPINFOHEADER pbmpData) {
  const Bitmap* bitmap = RequireBitmap(hbm);
  if (!bitmap) return FALSE;
  if (!pbmpData) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), static_cast<USHORT>(bitmap->pixels.width()),
                                static_cast<USHORT>(bitmap->pixels.height()), 1, bitmap->bitCount};
  std::memcpy(pbmpData, &header, sizeof header);
  return TRUE;
}

// Fills as much of the header as its cbFix asks for: 12 gives the short form.
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData) {
  const Bitmap* bitmap = RequireBitmap(hbm);
  if (!bitmap) return FALSE;
  if (!pbmpData) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  ULONG cbFix;
  std::memcpy(&cbFix, pbmpData, sizeof cbFix);
  if (cbFix == sizeof(BITMAPINFOHEADER))
    return GpiQueryBitmapParameters(hbm, reinterpret_cast<PBITMAPINFOHEADER>(pbmpData));
  if (cbFix < 16 || cbFix > sizeof(BITMAPINFOHEADER2)) return win::Fail(PMERR_INVALID_INFO_TABLE, FALSE);
  BITMAPINFOHEADER2 header{};
  header.cbFix = cbFix;
  header.cx = static_cast<ULONG>(bitmap->pixels.width());
  header.cy = static_cast<ULONG>(bitmap->pixels.height());
  header.cPlanes = 1;
  header.cBitCount = bitmap->bitCount;
  header.ulCompression = BCA_UNCOMP;
  BitmapFormat format;
  format.width = bitmap->pixels.width();
  format.height = bitmap->pixels.height();
  format.bitCount = bitmap->bitCount;
  header.cbImage = static_cast<ULONG>(format.ImageBytes());
  std::memcpy(pbmpData, &header, cbFix);
  return TRUE;
}

BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, PLONG alArray) {
  if (!RequirePresentationSpace(hps)) return FALSE;
  if (lCount < 0 || (lCount > 0 && !alArray)) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const LONG available = static_cast<LONG>(sizeof kDeviceFormats / sizeof(LONG));
  for (LONG i = 0; i < lCount && i < available; ++i) alArray[i] = kDeviceFormats[i / 2][i % 2];
  return TRUE;
}
