// Pointer images of windows and frames, and showing a pointer.
#include "gui_pointer.h"

#include "gui_alloc.h"
#include "gui_dispatch.h"
#include "gui_image.h"
#include "gui_messages.h"
#include "gui_window_record.h"
#include "gui_window_words.h"
#include "pm_pointer.h"

namespace {

// A heap copy of `image`, or null for a null or empty reference (or when no memory is left).
GuiImage* HeapCopy(const GuiImage* image) {
  if (!image || GuiImageHandle(image) == 0) return nullptr;
  void* storage = GuiAlloc(sizeof(GuiImage));
  return storage ? GuiImageCopy(static_cast<GuiImage*>(storage), image) : nullptr;
}

void Replace(GuiImage*& slot, const GuiImage* image) {
  GuiReleasePointerImage(slot);
  slot = HeapCopy(image);
}

}  // namespace

void GuiReleasePointerImage(GuiImage*& slot) {
  if (slot) GuiImageDestroy(slot, GUI_DESTROY_SELF | GUI_DESTROY_REFERENCE);
  slot = nullptr;
}

void GuiApplyPointer(HWND hwnd, HPOINTER pointer) {
  POINTL at{};
  if (!WinQueryPointerPos(HWND_DESKTOP, &at)) return;
  if (WinWindowFromPoint(HWND_DESKTOP, &at, FALSE) == hwnd) WinSetPointer(HWND_DESKTOP, pointer);
}

HPOINTER GuiPointerOf(HWND hwnd) {
  const MRESULT answer = GuiRuntimeSend(hwnd, WM_GUIGETPROPERTY, MPFROMLONG(PROP_POINTER << 16), MPVOID);
  const auto* image = static_cast<const GuiImage*>(PVOIDFROMMR(answer));
  return image ? GuiImageHandle(image) : 0;
}

GuiImage* GuiWindowPointerImage(HWND hwnd) {
  const LONG index = GuiDataIndex(hwnd);
  if (index < 0) return nullptr;
  return static_cast<GuiImage*>(WinQueryWindowPtr(hwnd, index + GUI_WW_POINTER_IMAGE));
}

void GuiSetWindowPointerImage(HWND hwnd, const GuiImage* image) {
  const LONG index = GuiDataIndex(hwnd);
  if (index < 0) return;
  GuiImage* slot = static_cast<GuiImage*>(WinQueryWindowPtr(hwnd, index + GUI_WW_POINTER_IMAGE));
  Replace(slot, image);
  if (!WinSetWindowPtr(hwnd, index + GUI_WW_POINTER_IMAGE, slot)) {
    GuiReleasePointerImage(slot);  // a window too small for the words would lose the reference
    return;
  }
  GuiApplyPointer(hwnd, slot ? GuiImageHandle(slot) : 0);
}

void GuiSetFramePointer(HWND frame, const GuiImage* image) {
  GuiWindowRecord* record = GuiWindowRecordOf(frame);
  if (!record) return;
  Replace(record->framePointer, image);
  GuiApplyPointer(frame, record->framePointer ? GuiImageHandle(record->framePointer) : 0);
}
