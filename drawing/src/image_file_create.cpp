// The bitmap or pointer of a file whose layout has been checked.
#include "image_file_create.h"

#include "gui_image.h"
#include "image_file_layout.h"
#include "pm_bitmap.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_win.h"

namespace gui_image {
namespace {

// The information header is the format of the bits too; its colour table follows it.
HBITMAP CreateBitmap(HPS hps, const BYTE* bytes, const FileBitmapPlace& place) {
  const auto* info = reinterpret_cast<const BITMAPINFO2*>(bytes + place.info);
  return GpiCreateBitmap(hps, reinterpret_cast<const BITMAPINFOHEADER2*>(info), CBM_INIT, bytes + place.bits, info);
}

// An icon or pointer from its mask and colour bitmap, which it copies; ours are deleted afterwards.
HPOINTER CreatePointer(HPS hps, const BYTE* bytes, const ImageFileLayout& layout) {
  const HBITMAP mask = CreateBitmap(hps, bytes, layout.bitmaps[0]);
  if (mask == 0) return 0;
  const HBITMAP colour = CreateBitmap(hps, bytes, layout.bitmaps[1]);
  if (colour == 0) {
    GpiDeleteBitmap(mask);
    return 0;
  }
  POINTERINFO info{};
  info.fPointer = layout.type == BFT_POINTER;
  info.hbmPointer = mask;
  info.hbmColor = colour;
  const HPOINTER pointer = WinCreatePointerIndirect(HWND_DESKTOP, &info);
  GpiDeleteBitmap(mask);
  GpiDeleteBitmap(colour);
  return pointer;
}

}  // namespace

LHANDLE CreateFileImage(const BYTE* bytes, size_t size, ULONG* kind) {
  const SIZEL screen{WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
  const ImageFileLayout layout = ReadImageFileLayout(bytes, size, screen);
  switch (layout.type) {
    case BFT_BMAP: *kind = GUI_IMAGE_BITMAP; break;
    case BFT_ICON:
    case BFT_COLORICON: *kind = GUI_IMAGE_ICON; break;
    case BFT_POINTER:
    case BFT_COLORPOINTER: *kind = GUI_IMAGE_POINTER; break;
    default: return 0;  // not an image type: the kind stays as it was
  }
  if (layout.bitmapCount == 0) return 0;
  const HPS hps = WinGetPS(HWND_DESKTOP);
  if (hps == 0) return 0;
  const LHANDLE handle =
      layout.type == BFT_BMAP ? CreateBitmap(hps, bytes, layout.bitmaps[0]) : CreatePointer(hps, bytes, layout);
  WinReleasePS(hps);
  return handle;
}

}  // namespace gui_image
