/*
 * Recognises a control by exact, case-sensitive type name.
 */
#include "control_type.h"

#include <cstring>
#include <string_view>

bool IsMultiLineEntry(const GuiControl* control) {
  // The bound allows a name without a terminator.
  const std::string_view typeName(control->typeName, strnlen(control->typeName, sizeof control->typeName));
  return typeName == "Multi-Line Entry";
}
