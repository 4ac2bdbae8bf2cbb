// The off-screen surface a paint or an image drawing composes in before one block transfer copies
// it to its target, so the window never shows a half-drawn control.
#include "picbutton_paint_parts.h"
#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"

// On success the caller owns the surface and must hand it to PicButtonDisposeSurface. On failure
// the struct is all zero again or holds only the size of an empty rectangle.
bool PicButtonMakeSurface(HWND hwnd, const RECTL& rect, PicButtonSurface* surface) {
  *surface = PicButtonSurface{};
  surface->cx = rect.xRight - rect.xLeft;
  surface->cy = rect.yTop - rect.yBottom;
  if (surface->cx <= 0 || surface->cy <= 0) return false;
  const HAB hab = WinQueryAnchorBlock(hwnd);
  surface->dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, 0);
  if (!surface->dc) return false;
  SIZEL size{surface->cx, surface->cy};
  surface->ps = GpiCreatePS(hab, surface->dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  LONG format[2] = {};
  if (surface->ps && GpiQueryDeviceBitmapFormats(surface->ps, 2, format)) {
    BITMAPINFOHEADER2 header{};
    header.cbFix = sizeof header;
    header.cx = static_cast<ULONG>(surface->cx);
    header.cy = static_cast<ULONG>(surface->cy);
    header.cPlanes = static_cast<USHORT>(format[0]);
    header.cBitCount = static_cast<USHORT>(format[1]);
    surface->bitmap = GpiCreateBitmap(surface->ps, &header, 0, nullptr, nullptr);
  }
  // A fresh PS has no bitmap selected, so a null result is normal here and only HBM_ERROR means
  // failure.
  if (surface->bitmap && GpiSetBitmap(surface->ps, surface->bitmap) != HBM_ERROR) return true;
  // This bitmap was never selected, so it is deleted here and zeroed. The dispose call then skips
  // its own deselect and delete.
  if (surface->bitmap) GpiDeleteBitmap(surface->bitmap);
  surface->bitmap = 0;
  PicButtonDisposeSurface(surface);
  return false;
}

// Undoes the making in reverse: a bitmap can't be deleted while selected, and the PS lets go of
// the device context before that is closed. Null members are skipped, so a half-made surface can
// be passed.
void PicButtonDisposeSurface(PicButtonSurface* surface) {
  if (surface->bitmap) {
    GpiSetBitmap(surface->ps, 0);
    GpiDeleteBitmap(surface->bitmap);
  }
  if (surface->ps) {
    GpiAssociate(surface->ps, 0);
    GpiDestroyPS(surface->ps);
  }
  if (surface->dc) DevCloseDC(surface->dc);
  *surface = PicButtonSurface{};
}

void PicButtonCopySurface(HPS target, const PicButtonSurface& surface, const RECTL& rect) {
  // The target's two corners, then the source's lower-left corner. With three points the source
  // has the target's size, so nothing is scaled.
  const POINTL points[3] = {{rect.xLeft, rect.yBottom}, {rect.xRight, rect.yTop}, {0, 0}};
  GpiBitBlt(target, surface.ps, 3, points, ROP_SRCCOPY, BBO_IGNORE);
}
