// The images of the running platform: bitmaps and pointers behind their handles, the system
// pointers once made, and the pointer set with WinSetPointer. Internal to platform/gpi.
#pragma once
#include <array>
#include <vector>

#include "gpi/handle_table.h"
#include "gpi/pointer_object.h"
#include "pm_bitmap.h"
#include "screen/surface.h"

namespace pm::gpi {

struct Bitmap {
  HBITMAP handle = 0;
  USHORT bitCount = 24;           // the format it was created in: 1, 4, 8 or 24
  std::vector<uint32_t> palette;  // 1 to 8 bits: the colours queries at that depth map to
  screen::Surface pixels;         // 0x00RRGGBB; a monochrome bitmap holds kMonoZero / kMonoOne
  HPS selectedInto = 0;           // the memory PS it is selected into (checked against the PS)

  bool Monochrome() const { return bitCount == 1; }
};

struct ImageState {
  HandleTable<Bitmap> bitmaps{0xB};
  HandleTable<Pointer> pointers{0xC};
  std::array<HPOINTER, SPTR_CPTR + 1> systemPointers{};  // by SPTR_ id, made on first use
  HPOINTER current = 0;                                  // WinSetPointer
};

// The state of the running platform, made afresh whenever the graphics state is; nullptr while no
// platform runs.
ImageState* Images();

// The bitmap behind a handle, or nullptr; Require records PMERR_INVALID_HBITMAP.
Bitmap* FindBitmap(HBITMAP hbm);
Bitmap* RequireBitmap(HBITMAP hbm);
// The pointer behind a handle, or nullptr; Require records PMERR_INVALID_HPTR.
Pointer* FindPointer(HPOINTER hptr);
Pointer* RequirePointer(HPOINTER hptr);
// Whether `bitmap` is selected into a memory PS that still has it.
bool IsSelected(const Bitmap& bitmap);

// A new bitmap of the given size and format, all pels 0; 0 when none can be made.
HBITMAP NewBitmap(LONG width, LONG height, USHORT bitCount, std::vector<uint32_t> palette);
// A new bitmap holding a copy of `bitmap` (same format and pels).
HBITMAP CopyBitmap(const Bitmap& bitmap);
void DestroyBitmap(HBITMAP hbm);

}  // namespace pm::gpi
