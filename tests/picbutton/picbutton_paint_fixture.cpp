/*
 * Repaints a button on demand, reads its pels back from the window, and builds images of known
 * colours for its slots. The bitmap and pointer setters both end in GiveSlot, which passes image
 * and flags to the button by message. SetUp puts RecordingOwnerProc in front of the owner's window
 * procedure. That static function reaches the running test through painting_, so one fixture can
 * be active at a time.
 */
#include "picbutton_paint_fixture.h"

#include <algorithm>

#include "pm_bitmap.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

namespace kestrova::test {
namespace {

// A 24-bit bitmap made on `hps`, pel (x, y) of colourAt(x, y).
HBITMAP MakeBitmap(HPS hps, LONG cx, LONG cy, const std::function<LONG(LONG, LONG)>& colourAt) {
  // Bitmap rows are padded to a multiple of 4 bytes: 10 pels take 30 bytes and get a row of 32.
  const LONG rowBytes = (cx * 3 + 3) / 4 * 4;
  std::vector<BYTE> bits(static_cast<size_t>(rowBytes * cy));
  for (LONG y = 0; y < cy; ++y)
    for (LONG x = 0; x < cx; ++x) {
      BYTE* pel = &bits[static_cast<size_t>(y * rowBytes + x * 3)];
      const LONG rgb = colourAt(x, y);
      // A 24-bit pel is stored blue first, so 0xFF0000 becomes the bytes 0, 0, 255.
      pel[0] = BYTE(rgb), pel[1] = BYTE(rgb >> 8), pel[2] = BYTE(rgb >> 16);
    }
  BITMAPINFOHEADER2 header{};
  // 16 bytes cover the header just up to cBitCount. A 24-bit bitmap has no colour table, so the
  // same header also serves as the BITMAPINFO2.
  header.cbFix = 16;
  header.cx = ULONG(cx);
  header.cy = ULONG(cy);
  header.cPlanes = 1;
  header.cBitCount = 24;
  return GpiCreateBitmap(hps, &header, CBM_INIT, bits.data(), reinterpret_cast<const BITMAPINFO2*>(&header));
}

void GiveSlot(HWND button, SHORT slot, ULONG kind, LHANDLE handle, ULONG flags) {
  GuiImage image;
  GuiImageInit(&image);
  GuiImageAdopt(&image, kind, handle);
  WinSendMsg(button, WM_GUISETIMAGE, MPFROMSHORT(slot), MPFROMP(&image));
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
  WinSendMsg(button, WM_GUISETIMAGEFLAGS, MPFROMSHORT(slot), MPFROMSHORT(flags));
}

}  // namespace

void PicButtonPaintTest::SetUp() {
  PicButtonTest::SetUp();
  painting_ = this;
  ownerProc_ = WinSubclassWindow(owner_, &RecordingOwnerProc);
  screen_ = WinGetScreenPS(HWND_DESKTOP);
}

void PicButtonPaintTest::TearDown() {
  WinReleasePS(screen_);
  // Cleared before the base class tears down, so messages still reaching the owner are only
  // forwarded and no longer recorded.
  painting_ = nullptr;
  PicButtonTest::TearDown();
}

std::vector<int16_t> PicButtonPaintTest::Block(int16_t lineTypeIndex, int16_t border, int16_t edge, int16_t pattern) {
  std::vector<int16_t> block = CtlDataBlock(0, {});
  block[2] = lineTypeIndex;
  block[3] = border;
  block[4] = edge;
  block[5] = pattern;
  return block;
}

void PicButtonPaintTest::Paint(HWND button) {
  WinInvalidateRect(button, nullptr, FALSE);
  driver().RunUntilIdle();
}

LONG PicButtonPaintTest::Pel(HWND button, LONG x, LONG y) {
  const HPS hps = WinGetPS(button);
  // In RGB mode GpiQueryPel answers a colour value that tests can compare, not an index into a
  // colour table.
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const POINTL at{x, y};
  const LONG pel = GpiQueryPel(hps, &at);
  WinReleasePS(hps);
  return pel;
}

RECTL PicButtonPaintTest::InkBounds(HWND button, const RECTL& area, LONG rgb) {
  // Starts inside out, so the first match sets all four sides. Right and top are exclusive: a lone
  // pel at (5, 7) gives (5, 7, 6, 8). Without a match left stays beyond right and the result is
  // empty.
  RECTL bounds{area.xRight, area.yTop, area.xLeft, area.yBottom};
  const HPS hps = WinGetPS(button);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  for (LONG y = area.yBottom; y < area.yTop; ++y)
    for (LONG x = area.xLeft; x < area.xRight; ++x) {
      const POINTL at{x, y};
      if (GpiQueryPel(hps, &at) != rgb) continue;
      bounds = {std::min(bounds.xLeft, x), std::min(bounds.yBottom, y), std::max(bounds.xRight, x + 1),
                std::max(bounds.yTop, y + 1)};
    }
  WinReleasePS(hps);
  return bounds.xLeft < bounds.xRight ? bounds : RECTL{};
}

void PicButtonPaintTest::SetBitmap(HWND button, SHORT slot, LONG cx, LONG cy,
                                   const std::function<LONG(LONG, LONG)>& colourAt, ULONG flags) {
  GiveSlot(button, slot, GUI_IMAGE_BITMAP, MakeBitmap(screen_, cx, cy, colourAt), flags);
}

void PicButtonPaintTest::SetSolidBitmap(HWND button, SHORT slot, LONG cx, LONG cy, LONG rgb, ULONG flags) {
  SetBitmap(
      button, slot, cx, cy, [rgb](LONG, LONG) { return rgb; }, flags);
}

// Every pel shows the colour bitmap: the AND and XOR masks are all 0.
void PicButtonPaintTest::SetSolidPointer(HWND button, SHORT slot, LONG rgb, ULONG flags, ULONG kind) {
  // The mask is twice as high as the pointer because it holds the AND and the XOR mask, 32 rows
  // each.
  const HBITMAP mask = MakeBitmap(screen_, 32, 64, [](LONG, LONG) { return 0x000000; });
  const HBITMAP colour = MakeBitmap(screen_, 32, 32, [rgb](LONG, LONG) { return rgb; });
  POINTERINFO info{FALSE, 0, 0, mask, colour, 0, 0};
  const HPOINTER pointer = WinCreatePointerIndirect(HWND_DESKTOP, &info);
  GpiDeleteBitmap(mask);
  GpiDeleteBitmap(colour);
  GiveSlot(button, slot, kind, pointer, flags);
}

MRESULT PicButtonPaintTest::RecordingOwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (painting_ && msg == WM_DRAWITEM) {
    const auto* item = static_cast<const OWNERITEM*>(PVOIDFROMMP(mp2));
    // Recorded before the choice below, so parts the owner declines are listed too. Answering
    // FALSE leaves the part to the control.
    painting_->offered_.push_back(*item);
    if (!painting_->ownerDraws_.count(item->idItem)) return MRFROMLONG(FALSE);
    WinFillRect(item->hps, &item->rclItem, painting_->ownerFill_);
    return MRFROMLONG(TRUE);
  }
  return painting_->ownerProc_(hwnd, msg, mp1, mp2);
}

}  // namespace kestrova::test
