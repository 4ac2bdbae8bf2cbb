// What each kind code means to the platform: how its handle is made from a resource or the system, and
// how it is destroyed. Internal to drawing/.
#pragma once
#include "gui_image.h"

namespace gui_image {

bool IsPointerKind(ULONG kind);  // icons, pointers and system pointers
bool IsBitmapKind(ULONG kind);   // bitmaps and system bitmaps

// The handle of resource `id` of `module`, or of system image `id`; 0 when it fails or for other kinds.
LHANDLE LoadHandle(ULONG kind, ULONG id, HMODULE module);
// Nothing for handle 0 or kinds that are neither pointers nor bitmaps.
void DestroyHandle(ULONG kind, LHANDLE handle);

}  // namespace gui_image
