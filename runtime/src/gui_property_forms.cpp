// The property forms: one request per call, WM_GUIGETPROPERTY or WM_GUISETPROPERTY to the
// reference's window, with the answer shaped for the kind of value.
#include "gui_alloc.h"
#include "gui_control.h"
#include "gui_dispatch.h"
#include "gui_image.h"
#include "gui_reference_check.h"
#include "gui_string.h"

namespace {

MPARAM Request(const GuiControl* control, ULONG property) {
  return MPFROMLONG((property << 16) | (control->resourceId & 0xFFFF));
}

MRESULT Get(const GuiControl* control, ULONG property, MPARAM buffer) {
  return GuiRuntimeSend(control->hwndFrame, WM_GUIGETPROPERTY, Request(control, property), buffer);
}

intptr_t Set(const GuiControl* control, ULONG property, MPARAM value) {
  const MRESULT answer = GuiRuntimeSend(control->hwndFrame, WM_GUISETPROPERTY, Request(control, property), value);
  return reinterpret_cast<intptr_t>(answer);
}

}  // namespace

int16_t GuiGetProperty(const GuiControl* control, ULONG property) {
  if (!GuiReferenceLive(control)) return 0;
  return static_cast<int16_t>(SHORT1FROMMR(Get(control, property, MPVOID)));
}

intptr_t GuiSetProperty(const GuiControl* control, ULONG property, int16_t value) {
  if (!GuiReferenceLive(control)) return 0;
  return Set(control, property, MPFROMSHORT(static_cast<USHORT>(value)));
}

GuiString* GuiGetTextProperty(GuiString* result, const GuiControl* control, ULONG property) {
  char* text = GuiReferenceLive(control) ? static_cast<char*>(PVOIDFROMMR(Get(control, property, MPVOID))) : nullptr;
  GuiStrFromText(result, text);
  GuiFree(text);
  return result;
}

intptr_t GuiSetTextProperty(const GuiControl* control, ULONG property, const GuiString* text) {
  if (!GuiReferenceLive(control)) return 0;
  return Set(control, property, MPFROMP(text ? GuiStrText(text) : nullptr));
}

intptr_t GuiGetLongProperty(const GuiControl* control, ULONG property) {
  if (!GuiReferenceLive(control)) return 0;
  return reinterpret_cast<intptr_t>(Get(control, property, MPVOID));
}

intptr_t GuiSetLongProperty(const GuiControl* control, ULONG property, intptr_t value) {
  if (!GuiReferenceLive(control)) return 0;
  return Set(control, property, reinterpret_cast<MPARAM>(value));
}

GuiImage* GuiGetImageProperty(GuiImage* result, const GuiControl* control, ULONG property) {
  const auto* image =
      GuiReferenceLive(control) ? static_cast<const GuiImage*>(PVOIDFROMMR(Get(control, property, MPVOID))) : nullptr;
  return image ? GuiImageCopy(result, image) : GuiImageEmpty(result);
}

double GuiGetRealProperty(const GuiControl* control, ULONG property) {
  double value = 0.0;
  if (GuiReferenceLive(control)) Get(control, property, MPFROMP(&value));
  return value;
}

intptr_t GuiSetRealProperty(const GuiControl* control, ULONG property, double value) {
  if (!GuiReferenceLive(control)) return 0;
  return Set(control, property, MPFROMP(&value));
}
