// GuiPicSetImage, GuiPicQueryImage, GuiPicSetImageFlags, GuiPicQueryImageFlags: the picture button's
// image slot messages on a control reference.
#include "gui_pic_image_slots.h"

#include "gui_alloc.h"
#include "gui_messages.h"
#include "gui_reference_check.h"
#include "pm_win.h"

namespace {

MRESULT SendToSlot(const GuiControl* control, ULONG msg, int16_t index, MPARAM mp2) {
  return WinSendMsg(control->hwndFrame, msg, MPFROMSHORT(static_cast<USHORT>(index)), mp2);
}

}  // namespace

intptr_t GuiPicSetImage(const GuiControl* control, int16_t index, const GuiImage* image) {
  if (!GuiReferenceLive(control)) return 0;
  return reinterpret_cast<intptr_t>(SendToSlot(control, WM_GUISETIMAGE, index, MPFROMP(image)));
}

GuiImage* GuiPicQueryImage(GuiImage* result, const GuiControl* control, int16_t index) {
  auto* answer = GuiReferenceLive(control)
                     ? static_cast<GuiImage*>(PVOIDFROMMR(SendToSlot(control, WM_GUIQUERYIMAGE, index, MPVOID)))
                     : nullptr;
  if (!answer) return GuiImageEmpty(result);
  // The control allocated the reference for the caller: its count becomes the result's.
  *result = *answer;
  GuiFree(answer);
  return result;
}

intptr_t GuiPicSetImageFlags(const GuiControl* control, int16_t index, uint16_t flags) {
  if (!GuiReferenceLive(control)) return 0;
  return reinterpret_cast<intptr_t>(SendToSlot(control, WM_GUISETIMAGEFLAGS, index, MPFROMSHORT(flags)));
}

int16_t GuiPicQueryImageFlags(const GuiControl* control, int16_t index) {
  if (!GuiReferenceLive(control)) return 0;
  return static_cast<int16_t>(SHORT1FROMMR(SendToSlot(control, WM_GUIQUERYIMAGEFLAGS, index, MPVOID)));
}
