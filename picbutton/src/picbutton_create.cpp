// Creation from the creation structure and the control data, and destruction, which releases the
// text copy, every slot's image and the block.
#include <cstring>

#include "gui_alloc.h"
#include "gui_messages.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_dialog.h"

namespace {

void Apply(PicButtonData* data, const PicButtonSettings& settings) {
  data->lineTypeIndex = settings.lineTypeIndex;
  data->borderWidth = settings.borderWidth;
  data->edgeWidth = settings.edgeWidth;
  data->patternIndex = settings.patternIndex;
  data->spare1 = settings.spare1;
  data->spare2 = settings.spare2;
  data->spare3 = settings.spare3;
  data->spare4 = settings.spare4;
  data->interval = settings.interval;
  data->imageCount = settings.imageCount;
}

// Loads the slots the block names; entry 0 with id -1 leaves them all empty.
void LoadImages(PicButtonData* data, const void* block) {
  // The count is tested first because a block without entries has no entry 0 to read. On this
  // return the slots stay zero-filled from allocation and stopCount keeps its value.
  if (data->imageCount == 0 || PicButtonCtlDataImage(block, 0).id == -1) return;
  for (SHORT i = 0; i < data->imageCount; ++i) {
    const PicButtonCtlImage entry = PicButtonCtlDataImage(block, i);
    PicButtonImage* slot = &data->images[i];
    // Flags go in before PicButtonMeasureSlot, which derives drawFlags from them.
    slot->flags = static_cast<USHORT>(entry.flags);
    GuiImageLoad(&slot->image, static_cast<USHORT>(entry.kind), static_cast<USHORT>(entry.id), 0);
    PicButtonMeasureSlot(slot);
  }
  // Counting starts at firstImage, so the caller must set that before loading.
  data->stopCount = PicButtonCountStops(data);
}

}  // namespace

MRESULT PicButtonCreate(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  const PicButtonSettings settings = PicButtonReadCtlData(create->pCtlData);
  PicButtonData* data = PicButtonAllocData(settings.imageCount);
  // A nonzero answer to WM_CREATE cancels the window's creation.
  if (!data) return MRFROMLONG(TRUE);

  data->text = create->pszText ? PicButtonCopyText(create->pszText, std::strlen(create->pszText)) : nullptr;
  data->type = static_cast<USHORT>(create->flStyle & PBS_TYPEMASK);
  Apply(data, settings);
  // Slot 0 is then kept for the disabled look: with three images, an enabled button starts at slot
  // 1 and only slots 1 and 2 count as stops.
  if (data->imageCount > 1 && (create->flStyle & PBS_DISABLEDIMAGE)) data->firstImage = 1;
  // A check box or radio button without images still has its two states.
  if (data->imageCount == 0 && (data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON)) data->stopCount = 2;
  if (settings.fromBlock) LoadImages(data, create->pCtlData);

  data->buttonState = PBST_UP;
  data->currentImage = (create->flStyle & WS_DISABLED) ? 0 : data->firstImage;
  data->gap = POINTL{2, 2};
  // Converts the gap from dialog units to window pixels, so it follows the system font's size.
  WinMapDlgPoints(hwnd, &data->gap, 1, TRUE);
  PicButtonLayout(hwnd, data);
  // Must precede the WM_GUIPARENTRESIZED below: while the window word is null, the window
  // procedure passes messages to the generic procedure instead of this control's handlers.
  PicButtonSetData(hwnd, data);
  PicButtonStartTimer(hwnd, data);
  WinSendMsg(hwnd, WM_GUIPARENTRESIZED, nullptr, nullptr);
  return PicButtonPassOn(hwnd, WM_CREATE, mp1, mp2);
}

MRESULT PicButtonDestroy(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  GuiFree(data->text);
  // The slots and their count live inside the block, so the images are released before it.
  for (SHORT i = 0; i < data->imageCount; ++i) GuiImageDestroy(&data->images[i].image, GUI_DESTROY_REFERENCE);
  GuiFree(data);
  // Cleared before passing WM_DESTROY on, so that messages sent during the generic handling find
  // no block rather than a freed one.
  PicButtonSetData(hwnd, nullptr);
  return PicButtonPassOn(hwnd, WM_DESTROY, mp1, mp2);
}
