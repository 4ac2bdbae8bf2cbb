#include "image_kinds.h"

#include "pm_bitmap.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_win.h"

namespace gui_image {
namespace {

// A bitmap resource at its own size, on a screen presentation space held only for the load.
HBITMAP LoadBitmapResource(HMODULE module, ULONG id) {
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  if (screen == 0) return 0;
  const HBITMAP bitmap = GpiLoadBitmap(screen, module, id, 0, 0);
  WinReleasePS(screen);
  return bitmap;
}

}  // namespace

bool IsPointerKind(ULONG kind) {
  return kind == GUI_IMAGE_ICON || kind == GUI_IMAGE_POINTER || kind == GUI_IMAGE_SYSTEM_POINTER ||
         kind == GUI_IMAGE_SYSTEM_ICON;
}

bool IsBitmapKind(ULONG kind) { return kind == GUI_IMAGE_BITMAP || kind == GUI_IMAGE_SYSTEM_BITMAP; }

LHANDLE LoadHandle(ULONG kind, ULONG id, HMODULE module) {
  switch (kind) {
    case GUI_IMAGE_ICON:
    case GUI_IMAGE_POINTER: return WinLoadPointer(HWND_DESKTOP, module, id);
    case GUI_IMAGE_BITMAP: return LoadBitmapResource(module, id);
    case GUI_IMAGE_SYSTEM_POINTER:
    case GUI_IMAGE_SYSTEM_ICON: return WinQuerySysPointer(HWND_DESKTOP, static_cast<LONG>(id), TRUE);
    case GUI_IMAGE_SYSTEM_BITMAP: return WinGetSysBitmap(HWND_DESKTOP, id);
    default: return 0;
  }
}

void DestroyHandle(ULONG kind, LHANDLE handle) {
  if (handle == 0) return;
  if (IsPointerKind(kind)) WinDestroyPointer(handle);
  if (IsBitmapKind(kind)) GpiDeleteBitmap(handle);
}

}  // namespace gui_image
