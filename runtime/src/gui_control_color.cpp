// GuiGetControlColor and GuiSetControlColor: a control's own colour presentation parameters.
#include "gui_control_color.h"
#include "pm_gpi.h"
#include "pm_presparam.h"
#include "pm_win.h"

namespace {

constexpr LONG kNotSet = -1;

// The colour nearest to `color` that the device of the window's presentation spaces shows.
LONG NearestColor(HWND window, LONG color) {
  const HPS hps = WinGetPS(window);
  const LONG nearest = GpiQueryNearestColor(hps, 0, color);
  WinReleasePS(hps);
  return nearest;
}

}  // namespace

LONG GuiGetControlColor(const GuiControl* control, ULONG attribute) {
  LONG color = 0;
  ULONG found = 0;
  const ULONG copied =
      WinQueryPresParam(control->hwndClient, attribute, 0, &found, sizeof color, &color, QPF_NOINHERIT);
  return copied && found == attribute ? color : kNotSet;
}

BOOL GuiSetControlColor(const GuiControl* control, ULONG attribute, LONG color) {
  const HWND window = control->hwndClient;
  if (color == kNotSet) return WinRemovePresParam(window, attribute);
  if (attribute == PP_BACKGROUNDCOLOR) color = NearestColor(window, color);
  return WinSetPresParam(window, attribute, sizeof color, &color);
}
