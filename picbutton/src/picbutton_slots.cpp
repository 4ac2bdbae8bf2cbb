// The image slots: measuring, stops, and the four image messages. Setting an image past the end
// grows the slot list; every index from a message is checked against it.
#include <cstddef>
#include <cstring>

#include "gui_alloc.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_bitmap.h"
#include "pm_pointer.h"

namespace {

bool IsPointerKind(ULONG kind) {
  return kind == GUI_IMAGE_ICON || kind == GUI_IMAGE_POINTER || kind == GUI_IMAGE_SYSTEM_ICON;
}

bool IsBitmapKind(ULONG kind) { return kind == GUI_IMAGE_BITMAP || kind == GUI_IMAGE_SYSTEM_BITMAP; }

// False for every index while there are no slots.
bool InRange(const PicButtonData* data, SHORT index) { return index >= 0 && index < data->imageCount; }

// A copy of the block with room for `count` slots, the new ones empty; null when there is no memory.
PicButtonData* Grown(const PicButtonData* data, SHORT count) {
  // The copy is bitwise, so the text pointer and the image handles are then in both blocks. The
  // old block must be released with GuiFree alone, without destroying what it refers to.
  PicButtonData* grown = PicButtonAllocData(count);
  if (!grown) return nullptr;
  std::memcpy(grown, data, PicButtonDataSize(data->imageCount));
  // With no images yet the copy still takes in one slot, since a block has room for at least one;
  // the loop then starts at 0 and marks that one too.
  for (SHORT i = data->imageCount; i < count; ++i) grown->images[i].flags = PBI_NEWSLOT;
  grown->imageCount = count;
  return grown;
}

void InvalidateIfCurrent(HWND hwnd, const PicButtonData* data, SHORT index) {
  if (index == data->currentImage) PicButtonInvalidateInParent(hwnd);
}

}  // namespace

// The slots lie at the end of the block, counted from where `images` starts. Counts of 0 and 1
// give the same size; 3 gives the head plus three slots.
std::size_t PicButtonDataSize(SHORT imageCount) {
  return offsetof(PicButtonData, images) + sizeof(PicButtonImage) * static_cast<std::size_t>(imageCount > 1 ? imageCount : 1);
}

PicButtonData* PicButtonAllocData(SHORT imageCount) {
  const std::size_t size = PicButtonDataSize(imageCount);
  void* block = GuiAlloc(size);
  if (block) std::memset(block, 0, size);
  return static_cast<PicButtonData*>(block);
}

// Derives size and draw flags from the image and the slot's PBI flags, so it has to run again
// after either changes. The same PBI flag becomes a DP_ value for pointers and a DBM_ value for
// bitmaps, as the two are drawn by different calls.
void PicButtonMeasureSlot(PicButtonImage* slot) {
  if (!GuiImageHandle(&slot->image)) return;
  const ULONG kind = GuiImageKind(&slot->image);
  if (IsPointerKind(kind)) {
    // Pointers take the system's icon size, whatever the image itself measures.
    slot->cx = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
    slot->cy = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
    slot->drawFlags = DP_NORMAL;
    if (slot->flags & PBI_INVERT) slot->drawFlags |= DP_INVERTED;
    if (slot->flags & PBI_HALFTONE) slot->drawFlags |= DP_HALFTONED;
  } else if (IsBitmapKind(kind)) {
    const SIZEL size = GuiImageSize(&slot->image);
    slot->cx = size.cx;
    slot->cy = size.cy;
    slot->drawFlags = DBM_IMAGEATTRS;
    if (slot->flags & PBI_INVERT) slot->drawFlags |= DBM_INVERT;
    if (slot->flags & PBI_HALFTONE) slot->drawFlags |= DBM_HALFTONE;
    // Only bitmaps can be stretched; PBI_STRETCH has no effect on a pointer.
    if (slot->flags & PBI_STRETCH) slot->drawFlags |= DBM_STRETCH;
  } else {
    slot->cx = slot->cy = 0;
    slot->drawFlags = 0;
  }
}

bool PicButtonIsStop(const PicButtonData* data, SHORT index) {
  return InRange(data, index) && (data->images[index].flags & PBI_STOP) != 0;
}

// Counting starts at the first image of the animation, so stops in earlier slots are left out.
// PicButtonSetImageFlags keeps to the same range when it adjusts the stored count.
SHORT PicButtonCountStops(const PicButtonData* data) {
  SHORT stops = 0;
  for (SHORT i = data->firstImage; i < data->imageCount; ++i) stops += PicButtonIsStop(data, i) ? 1 : 0;
  return stops;
}

// May replace the whole block, so the caller's `data` pointer must not be used after this call.
// Growing from one slot to two can also make an animation runnable, which the start at the end
// picks up from the new block.
MRESULT PicButtonSetImage(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  PicButtonStopTimer(hwnd, data);
  if (index >= 0 && index >= data->imageCount) {
    // Index 4 with two slots grows the list to five, and slots 2 and 3 stay empty. 0x7FFF is
    // refused because the count, one higher, would not fit a SHORT.
    PicButtonData* grown = index < 0x7FFF ? Grown(data, static_cast<SHORT>(index + 1)) : nullptr;
    if (grown) {
      GuiFree(data);
      data = grown;
      // The window has to hold the new block before the layout or any later message runs, as the
      // old one is already freed.
      PicButtonSetData(hwnd, data);
      PicButtonLayout(hwnd, data);
    }
  }
  // If growing failed the index is still out of range: no slot changes, yet the answer is 1 all
  // the same.
  if (InRange(data, index)) {
    PicButtonImage* slot = &data->images[index];
    GuiImageDestroy(&slot->image, GUI_DESTROY_REFERENCE);
    const auto* given = static_cast<const GuiImage*>(PVOIDFROMMP(mp2));
    if (given) GuiImageCopy(&slot->image, given);
    PicButtonMeasureSlot(slot);
    PicButtonLayout(hwnd, data);
    InvalidateIfCurrent(hwnd, data, index);
  }
  PicButtonStartTimer(hwnd, data);
  return MRFROMLONG(1);
}

// Answers a newly allocated GuiImage of which the control keeps no pointer, or null for a bad
// index, an empty slot or no memory.
MRESULT PicButtonQueryImage(PicButtonData* data, MPARAM mp1) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  if (!InRange(data, index) || !data->images[index].image.object) return nullptr;
  auto* answer = static_cast<GuiImage*>(GuiAlloc(sizeof(GuiImage)));
  if (!answer) return nullptr;
  GuiImageCopy(answer, &data->images[index].image);
  return MRFROMP(answer);
}

MRESULT PicButtonSetImageFlags(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  PicButtonStopTimer(hwnd, data);
  if (InRange(data, index)) {
    PicButtonImage* slot = &data->images[index];
    // The old flag is taken out of the stop count and the new one put in. Stop to stop leaves a
    // count of 2 at 2; stop to none makes it 1.
    const bool counted = index >= data->firstImage;
    if (counted && (slot->flags & PBI_STOP)) --data->stopCount;
    slot->flags = SHORT1FROMMP(mp2);
    PicButtonMeasureSlot(slot);
    PicButtonLayout(hwnd, data);
    if (counted && (slot->flags & PBI_STOP)) ++data->stopCount;
    InvalidateIfCurrent(hwnd, data, index);
  }
  PicButtonStartTimer(hwnd, data);
  return MRFROMLONG(1);
}

// A bad index and a slot without flags both answer 0.
MRESULT PicButtonQueryImageFlags(PicButtonData* data, MPARAM mp1) {
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  return InRange(data, index) ? MRFROMLONG(data->images[index].flags) : nullptr;
}
