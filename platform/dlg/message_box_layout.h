// Where the parts of a message box go: icon, word-wrapped text and the row of buttons, in pixels
// relative to the box's frame. Internal to platform/dlg.
#pragma once
#include <string>
#include <vector>

#include "pm.h"

namespace pm::dlg {

struct MessageBoxButton {
  ULONG id;  // MBID_*
  const char* text;
};

struct MessageBoxLayout {
  SIZEL frame{};
  RECTL icon{};  // empty without an icon
  RECTL text{};
  std::vector<RECTL> buttons;  // one per button, left to right
};

// `hps` measures the text and the button labels.
MessageBoxLayout LayOutMessageBox(HPS hps, const char* text, bool withIcon,
                                  const std::vector<MessageBoxButton>& buttons);

}  // namespace pm::dlg
