// The image state follows the graphics state: when that is made afresh (a new platform), every
// bitmap and pointer of the old one goes too, so no presentation space can outlive its target.
#include "gpi/bitmap_state.h"

#include <memory>

#include "gpi/gpi_state.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

struct Owned {
  const GpiState* graphics = nullptr;
  std::unique_ptr<ImageState> state;
};
Owned owned;

}  // namespace

ImageState* Images() {
  const GpiState* graphics = State();
  if (!graphics) {
    owned = Owned{};
    return nullptr;
  }
  if (owned.graphics != graphics || !owned.state) {
    owned.graphics = graphics;
    owned.state = std::make_unique<ImageState>();
  }
  return owned.state.get();
}

Bitmap* FindBitmap(HBITMAP hbm) {
  ImageState* images = Images();
  return images ? images->bitmaps.Find(hbm) : nullptr;
}

Bitmap* RequireBitmap(HBITMAP hbm) {
  Bitmap* bitmap = FindBitmap(hbm);
  if (!bitmap) win::RecordError(PMERR_INVALID_HBITMAP);
  return bitmap;
}

Pointer* FindPointer(HPOINTER hptr) {
  ImageState* images = Images();
  return images ? images->pointers.Find(hptr) : nullptr;
}

Pointer* RequirePointer(HPOINTER hptr) {
  Pointer* pointer = FindPointer(hptr);
  if (!pointer) win::RecordError(PMERR_INVALID_HPTR);
  return pointer;
}

bool IsSelected(const Bitmap& bitmap) {
  const PresentationSpace* ps = bitmap.selectedInto ? ResolvePresentationSpace(bitmap.selectedInto) : nullptr;
  return ps && ps->bitmap == bitmap.handle;
}

HBITMAP NewBitmap(LONG width, LONG height, USHORT bitCount, std::vector<uint32_t> palette) {
  ImageState* images = Images();
  if (!images) return 0;
  auto [handle, bitmap] = images->bitmaps.Add();
  if (!bitmap) return 0;
  bitmap->handle = handle;
  bitmap->bitCount = bitCount;
  bitmap->palette = std::move(palette);
  bitmap->pixels.Resize(width, height, 0);
  return handle;
}

HBITMAP CopyBitmap(const Bitmap& bitmap) {  // table entries never move: `bitmap` stays valid
  const HBITMAP copy = NewBitmap(bitmap.pixels.width(), bitmap.pixels.height(), bitmap.bitCount, bitmap.palette);
  if (Bitmap* target = FindBitmap(copy)) target->pixels = bitmap.pixels;
  return copy;
}

void DestroyBitmap(HBITMAP hbm) {
  if (ImageState* images = Images()) images->bitmaps.Remove(hbm);
}

}  // namespace pm::gpi
