// GpiLoadBitmap: a bitmap resource (RT_BITMAP: a "BM" file or a bitmap array) as a bitmap of its
// own size. Stretching to another size is not offered: the callers load at the resource's size
// (width and height 0).
#include "dlg/load_bitmap_file.h"
#include "dlg/resource_table.h"
#include "gpi/bitmap_format.h"
#include "win/errors.h"

using namespace pm::dlg;

HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight) {
  const ResourceEntry* entry = FindResource(hmod, RT_BITMAP, idBitmap);
  if (!entry) return pm::win::Fail<HBITMAP>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  const std::optional<FileImage> image = ReadBitmapFile(entry->bytes, entry->size);
  if (!image || image->type != BFT_BMAP) return pm::win::Fail<HBITMAP>(PMERR_INVALID_INFO_TABLE, 0);
  const FileBitmap& bitmap = image->bitmaps[0];
  const std::optional<pm::gpi::BitmapFormat> format = pm::gpi::ReadBitmapFormat(bitmap.info.data());
  const bool ownSize = (lWidth == 0 && lHeight == 0) || (lWidth == format->width && lHeight == format->height);
  if (!ownSize) return pm::win::Fail<HBITMAP>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return CreateFileBitmap(hps, bitmap);
}
