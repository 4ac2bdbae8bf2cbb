// GuiCopyBitmap and GuiCopyPointer: independent new handles with the same pels.
#include <cstring>

#include "image_buffer.h"
#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_win.h"

using gui_image::AllocateBuffer;
using gui_image::ImageBuffer;

namespace {

// A memory device context with a presentation space of `size` pels associated with it.
struct MemorySpace {
  HDC dc = 0;
  HPS ps = 0;

  explicit MemorySpace(SIZEL size) {
    char display[] = "Display";
    PSZ openData[4] = {display, nullptr, nullptr, nullptr};
    dc = DevOpenDC(0, OD_MEMORY, "*", 4, openData, 0);
    if (dc != 0) ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
  }
  ~MemorySpace() {
    if (ps != 0) {
      GpiAssociate(ps, 0);
      GpiDestroyPS(ps);
    }
    if (dc != 0) DevCloseDC(dc);
  }
  MemorySpace(const MemorySpace&) = delete;
  MemorySpace& operator=(const MemorySpace&) = delete;
};

// Bytes of a colour table in the long form: only depths of 8 bits or less have one.
uint64_t ColourTableBytes(USHORT bitCount) { return bitCount <= 8 ? (uint64_t{1} << bitCount) * sizeof(RGB2) : 0; }

uint64_t ScanLineBytes(const BITMAPINFOHEADER2& header) {
  return (uint64_t{header.cBitCount} * header.cx + 31) / 32 * 4;
}

// The bitmap selected into `ps` read out and made into a new bitmap.
HBITMAP CopySelected(HPS ps, const BITMAPINFOHEADER2& header) {
  const ImageBuffer bits = AllocateBuffer(uint64_t{header.cPlanes} * header.cy * ScanLineBytes(header));
  const ImageBuffer format = AllocateBuffer(sizeof(BITMAPINFOHEADER2) + ColourTableBytes(header.cBitCount));
  if (!bits || !format) return 0;
  BITMAPINFOHEADER2 formatHeader{};
  formatHeader.cbFix = sizeof formatHeader;
  formatHeader.cPlanes = header.cPlanes;
  formatHeader.cBitCount = header.cBitCount;
  std::memcpy(format.get(), &formatHeader, sizeof formatHeader);
  auto* table = reinterpret_cast<PBITMAPINFO2>(format.get());
  const LONG rows = static_cast<LONG>(header.cy);
  if (GpiQueryBitmapBits(ps, 0, rows, bits.get(), table) != rows) return 0;
  return GpiCreateBitmap(ps, &header, CBM_INIT, bits.get(), table);
}

}  // namespace

HBITMAP GuiCopyBitmap(HBITMAP bitmap) {
  if (bitmap == 0) return 0;
  BITMAPINFOHEADER2 header{};
  header.cbFix = sizeof header;
  if (!GpiQueryBitmapInfoHeader(bitmap, &header)) return 0;
  const MemorySpace space({static_cast<LONG>(header.cx), static_cast<LONG>(header.cy)});
  if (space.ps == 0 || GpiSetBitmap(space.ps, bitmap) == HBM_ERROR) return 0;
  const HBITMAP copy = CopySelected(space.ps, header);
  GpiSetBitmap(space.ps, 0);
  return copy;
}

HPOINTER GuiCopyPointer(HPOINTER pointer) {
  if (pointer == 0) return 0;
  POINTERINFO info{};
  if (!WinQueryPointerInfo(pointer, &info)) return 0;
  return WinCreatePointerIndirect(HWND_DESKTOP, &info);
}
