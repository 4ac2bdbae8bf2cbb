// The picture button's image slots through a control reference: WM_GUISETIMAGE to
// WM_GUIQUERYIMAGEFLAGS sent to the reference's window, the slot index as a 16-bit number in the low
// half of the first parameter. A reference with an empty handle reports GUIERR_NOT_CREATED and gives
// 0 (the empty reference) without sending anything.
#pragma once
#include <cstdint>

#include "gui_image.h"
#include "gui_window_def.h"

// Gives slot `index` a reference of its own to `image`'s object (none for null); the control's answer.
intptr_t GuiPicSetImage(const GuiControl* control, int16_t index, const GuiImage* image);
// A reference to the slot's image object, built in `result`; the empty reference when the control
// answers none (an index out of range, a slot without image). The control's reference is taken over:
// the object's count is that of one more reference, not two.
GuiImage* GuiPicQueryImage(GuiImage* result, const GuiControl* control, int16_t index);
// Sets the slot's image flags (PBI_*); the control's answer.
intptr_t GuiPicSetImageFlags(const GuiControl* control, int16_t index, uint16_t flags);
// The slot's flags as a signed 16-bit number; 0 for an index out of range.
int16_t GuiPicQueryImageFlags(const GuiControl* control, int16_t index);
