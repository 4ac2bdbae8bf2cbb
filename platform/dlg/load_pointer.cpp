// WinLoadPointer: a pointer or icon resource (RT_POINTER, in the bitmap file format) made into a
// pointer through WinCreatePointerIndirect, which copies the bitmaps it is given.
#include "dlg/load_bitmap_file.h"
#include "dlg/resource_table.h"
#include "win/errors.h"

using namespace pm::dlg;

HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG idres) {
  const ResourceEntry* entry = FindResource(hmod, RT_POINTER, idres);
  if (!entry) return pm::win::Fail<HPOINTER>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  const std::optional<FileImage> image = ReadBitmapFile(entry->bytes, entry->size);
  if (!image || image->type == BFT_BMAP) return pm::win::Fail<HPOINTER>(PMERR_INVALID_POINTER_INFO, 0);
  const HPS hps = WinGetPS(HWND_DESKTOP);
  POINTERINFO info{};
  info.fPointer = image->type == BFT_POINTER || image->type == BFT_COLORPOINTER;
  info.xHotspot = image->xHotspot;
  info.yHotspot = image->yHotspot;
  info.hbmPointer = CreateFileBitmap(hps, image->bitmaps[0]);
  if (image->bitmaps.size() > 1) info.hbmColor = CreateFileBitmap(hps, image->bitmaps[1]);
  WinReleasePS(hps);
  const HPOINTER pointer = info.hbmPointer ? WinCreatePointerIndirect(HWND_DESKTOP, &info) : 0;
  if (info.hbmPointer) GpiDeleteBitmap(info.hbmPointer);
  if (info.hbmColor) GpiDeleteBitmap(info.hbmColor);
  return pointer;
}
