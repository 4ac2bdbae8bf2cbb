// GuiImageSize: a bitmap's own size; a pointer's from its colour bitmap.
#include "image_kinds.h"
#include "pm_bitmap.h"
#include "pm_pointer.h"

namespace {

SIZEL BitmapSize(HBITMAP bitmap) {
  BITMAPINFOHEADER header{};
  header.cbFix = sizeof header;
  if (!GpiQueryBitmapParameters(bitmap, &header)) return {0, 0};
  return {header.cx, header.cy};
}

SIZEL PointerSize(HPOINTER pointer) {
  POINTERINFO info{};
  if (!WinQueryPointerInfo(pointer, &info)) return {0, 0};
  if (info.hbmColor != 0) return BitmapSize(info.hbmColor);
  // A monochrome pointer has no colour bitmap: its mask holds the AND and XOR halves, one above the other.
  const SIZEL mask = BitmapSize(info.hbmPointer);
  return {mask.cx, mask.cy / 2};
}

}  // namespace

SIZEL GuiImageSize(const GuiImage* self) {
  const LHANDLE handle = GuiImageHandle(self);
  if (handle == 0) return {0, 0};
  const ULONG kind = GuiImageKind(self);
  if (gui_image::IsBitmapKind(kind)) return BitmapSize(handle);
  if (gui_image::IsPointerKind(kind)) return PointerSize(handle);
  return {0, 0};
}
