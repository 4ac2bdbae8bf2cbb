// The image objects and their process-wide list. Internal to drawing/.
#pragma once
#include "gui_image.h"

namespace gui_image {

// A new object (count 1) at the tail of the list, or null when it cannot be allocated.
GuiImageObject* NewObject(ULONG kind, LHANDLE handle);

// The first object in the list with `handle` (and `kind`, unless any kind will do); never one for handle 0.
GuiImageObject* FindObject(LHANDLE handle, const ULONG* kind);

void AddReference(GuiImageObject* object);
// Count - 1; at 0 the handle is destroyed as its kind says and the object leaves the list and is freed.
void DropReference(GuiImageObject* object);

// Points `self` at `object` (which may be null) without counting.
inline GuiImage* Attach(GuiImage* self, GuiImageObject* object) {
  self->object = object;
  return self;
}

}  // namespace gui_image
