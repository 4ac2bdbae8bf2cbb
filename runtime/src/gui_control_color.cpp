// GuiGetControlColor and GuiSetControlColor: a control's own colour presentation parameters.
#include "gui_control_color.h"
#include "pm_gpi.h"
#include "pm_presparam.h"
#include "pm_win.h"

namespace {

constexpr LONG kNotSet = -1;

// The colour nearest to `colour` that the device of the window's presentation spaces shows.
LONG NearestColor(HWND window, LONG colour) {
  const HPS hps = WinGetPS(window);
  const LONG nearest = GpiQueryNearestColor(hps, 0, colour);
  WinReleasePS(hps);
  return nearest;
}

}  // namespace

LONG GuiGetControlColor(const GuiControl* control, ULONG attribute) {
  LONG colour = 0;
  ULONG found = 0;
  const ULONG copied =
      WinQueryPresParam(control->hwndClient, attribute, 0, &found, sizeof colour, &colour, QPF_NOINHERIT);
  return copied && found == attribute ? colour : kNotSet;
}

BOOL GuiSetControlColor(const GuiControl* control, ULONG attribute, LONG colour) {
  const HWND window = control->hwndClient;
  if (colour == kNotSet) return WinRemovePresParam(window, attribute);
  if (attribute == PP_BACKGROUNDCOLOR) colour = NearestColor(window, colour);
  return WinSetPresParam(window, attribute, sizeof colour, &colour);
}
