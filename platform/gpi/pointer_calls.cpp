// Pointer and icon handles: creation from a POINTERINFO, queries, destruction, the system pointers
// and the pointer shown on the screen.
#include "gpi/bitmap_state.h"
#include "gpi/pointer_shape.h"
#include "gpi/sys_images_pointers.h"
#include "win/errors.h"
#include "win/platform_instance.h"
#include "win/window_access.h"

namespace pm::gpi {
namespace {

bool IsDesktop(HWND hwnd) { return hwnd == HWND_DESKTOP || (hwnd && win::Resolve(hwnd) == win::Resolve(HWND_DESKTOP)); }

// A bitmap handle of a POINTERINFO: 0 is allowed where `optional`.
bool UsableBitmap(HBITMAP hbm, bool optional) { return (optional && hbm == 0) || FindBitmap(hbm); }

HBITMAP CopyOf(HBITMAP hbm) {
  const Bitmap* bitmap = FindBitmap(hbm);
  return bitmap ? CopyBitmap(*bitmap) : 0;
}

void DestroyBitmaps(const POINTERINFO& info) {
  for (HBITMAP hbm : {info.hbmPointer, info.hbmColor, info.hbmMiniPointer, info.hbmMiniColor})
    if (hbm) DestroyBitmap(hbm);
}

HPOINTER CreatePointer(const POINTERINFO& given, bool shared) {
  ImageState* images = Images();
  if (!images) return 0;
  if (!UsableBitmap(given.hbmPointer, false) || !UsableBitmap(given.hbmColor, true) ||
      !UsableBitmap(given.hbmMiniPointer, true) || !UsableBitmap(given.hbmMiniColor, true))
    return win::Fail<HPOINTER>(PMERR_INVALID_HBITMAP, 0);
  const POINTL hotSpot{given.xHotspot, given.yHotspot};
  std::optional<screen::PointerImage> image =
      ShapeFromBitmaps(*FindBitmap(given.hbmPointer), FindBitmap(given.hbmColor), hotSpot);
  if (!image) return win::Fail<HPOINTER>(PMERR_INVALID_POINTER_INFO, 0);
  std::optional<screen::PointerImage> mini;
  if (given.hbmMiniPointer) {
    mini = ShapeFromBitmaps(*FindBitmap(given.hbmMiniPointer), FindBitmap(given.hbmMiniColor), hotSpot);
    if (!mini) return win::Fail<HPOINTER>(PMERR_INVALID_POINTER_INFO, 0);
  }

  auto [handle, pointer] = images->pointers.Add();
  if (!pointer) return win::Fail<HPOINTER>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  pointer->handle = handle;
  pointer->shared = shared;
  pointer->image = std::move(*image);
  if (mini) pointer->mini = std::move(*mini);
  pointer->info = given;
  pointer->info.fPointer = given.fPointer ? TRUE : FALSE;
  pointer->info.hbmPointer = CopyOf(given.hbmPointer);
  pointer->info.hbmColor = CopyOf(given.hbmColor);
  pointer->info.hbmMiniPointer = CopyOf(given.hbmMiniPointer);
  pointer->info.hbmMiniColor = CopyOf(given.hbmMiniColor);
  return handle;
}

HPOINTER SharedSystemPointer(ImageState& images, LONG id) {
  HPOINTER& slot = images.systemPointers[static_cast<size_t>(id)];
  if (slot && images.pointers.Find(slot)) return slot;
  POINTERINFO art{};
  if (!MakeSystemPointerArt(id, art)) return 0;
  slot = CreatePointer(art, true);
  DestroyBitmaps(art);
  return slot;
}

}  // namespace

}  // namespace pm::gpi

using namespace pm;
using namespace pm::gpi;

HPOINTER WinCreatePointerIndirect(HWND hwndDesktop, const POINTERINFO* pptri) {
  if (!IsDesktop(hwndDesktop)) return win::Fail<HPOINTER>(PMERR_INVALID_HWND, 0);
  if (!pptri) return win::Fail<HPOINTER>(PMERR_INVALID_POINTER_INFO, 0);
  return CreatePointer(*pptri, false);
}

BOOL WinQueryPointerInfo(HPOINTER hptr, PPOINTERINFO pptri) {
  const Pointer* pointer = RequirePointer(hptr);
  if (!pointer) return FALSE;
  if (!pptri) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  *pptri = pointer->info;
  return TRUE;
}

BOOL WinDestroyPointer(HPOINTER hptr) {
  const Pointer* pointer = RequirePointer(hptr);
  if (!pointer) return FALSE;
  if (pointer->shared) return win::Fail(PMERR_SYSTEM_POINTER, FALSE);
  ImageState& images = *Images();
  DestroyBitmaps(pointer->info);
  if (images.current == hptr) images.current = 0;  // the screen keeps the shape until the next one
  images.pointers.Remove(hptr);
  return TRUE;
}

HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fLoad) {
  if (!IsDesktop(hwndDesktop)) return win::Fail<HPOINTER>(PMERR_INVALID_HWND, 0);
  ImageState* images = Images();
  if (!images) return 0;
  if (iptr < 1 || iptr > SPTR_CPTR) return win::Fail<HPOINTER>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  const HPOINTER shared = SharedSystemPointer(*images, iptr);
  if (!shared) return win::Fail<HPOINTER>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  if (!fLoad) return shared;
  return CreatePointer(images->pointers.Find(shared)->info, false);
}

BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew) {
  if (!IsDesktop(hwndDesktop)) return win::Fail(PMERR_INVALID_HWND, FALSE);
  ImageState* images = Images();
  if (!images) return FALSE;
  const Pointer* pointer = nullptr;
  if (hptrNew && !(pointer = RequirePointer(hptrNew))) return FALSE;
  if (hptrNew == images->current) return TRUE;
  images->current = hptrNew;
  Backend().SetPointer(pointer ? &pointer->image : nullptr);
  return TRUE;
}

HPOINTER WinQueryPointer(HWND hwndDesktop) {
  if (!IsDesktop(hwndDesktop)) return win::Fail<HPOINTER>(PMERR_INVALID_HWND, 0);
  ImageState* images = Images();
  return images ? images->current : 0;
}
