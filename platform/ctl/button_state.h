// The state a WC_BUTTON window keeps behind QWL_USER, and its painting (button_paint.cpp).
#pragma once
#include <string>

#include "pm_controls.h"
#include "pm_win.h"

namespace pm::ctl {

struct ButtonState {
  std::string text;
  USHORT check = 0;          // 0 unchecked, 1 checked, 2 indeterminate
  bool hilite = false;       // drawn pressed
  bool tracking = false;     // the pointer pressed the button and holds the capture
  bool doubleClick = false;  // the press being tracked was the second of a double click
  bool spaceDown = false;    // the space bar went down on the button
  LHANDLE image = 0;         // BS_ICON pointer or BS_BITMAP bitmap
};

inline ULONG ButtonKind(ULONG style) { return style & BS_PRIMARYSTYLES; }
inline bool IsPushKind(ULONG style) { return ButtonKind(style) == BS_PUSHBUTTON || ButtonKind(style) == BS_USERBUTTON; }
inline bool IsRadioKind(ULONG style) {
  return ButtonKind(style) == BS_RADIOBUTTON || ButtonKind(style) == BS_AUTORADIOBUTTON;
}

void PaintButton(HWND hwnd, const ButtonState& state);

}  // namespace pm::ctl
