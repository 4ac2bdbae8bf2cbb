// An empty reference is reported once, by the operation that meets it.
#include "gui_reference_check.h"

#include "gui_error.h"

bool GuiReferenceLive(const GuiControl* control) {
  if (control && control->hwndFrame) return true;
  GuiRuntimeError(GUIERR_NOT_CREATED, 0, nullptr);
  return false;
}
