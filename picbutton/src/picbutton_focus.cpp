// Focus, activation with the help manager, and enabling: the focus indicator is drawn at once and
// removed by a repaint; a disabled control shows slot 0 (its disabled image with PBS_DISABLEDIMAGE).
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_gpi.h"
#include "pm_help.h"

// Carries out focus, activation and enable messages. PicButtonSetFocus records the new state
// before it draws or invalidates, and borrows a presentation space for PicButtonRedrawFocus, whose
// RGB colour table lasts only until GpiRestorePS. PicButtonEnable sets style and image first and
// leaves the drawing to the next paint.
void PicButtonRedrawFocus(HWND hwnd, HPS hps, PicButtonData* data) {
  const LONG saved = GpiSavePS(hps);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  PicButtonDrawFocus(hwnd, hps, data);
  GpiRestorePS(hps, saved);
}

MRESULT PicButtonSetFocus(HWND hwnd, PicButtonData* data, MPARAM mp2) {
  const ULONG focus = SHORT1FROMMP(mp2);
  // A message that repeats the current state ends here, so the indicator is not drawn again.
  if (data->type == PBS_ANIMATION || (PicButtonStyle(hwnd) & WS_DISABLED) || focus == data->hasFocus) return nullptr;
  data->hasFocus = focus;
  if (!focus) {
    WinInvalidateRect(hwnd, &data->rcContent, FALSE);
    return nullptr;
  }
  const HPS hps = WinGetPS(hwnd);
  PicButtonRedrawFocus(hwnd, hps, data);
  WinReleasePS(hps);
  return nullptr;
}

MRESULT PicButtonActivate(HWND hwnd, const PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const HWND help = WinQueryHelpInstance(hwnd);
  if (SHORT1FROMMP(mp1)) {
    const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    // The parent, not the control, becomes active and is named to the help manager.
    WinSetActiveWindow(HWND_DESKTOP, parent);
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(parent), MPFROMHWND(parent));
  } else {
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, nullptr, nullptr);
  }
  return nullptr;
}

MRESULT PicButtonEnable(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  const ULONG style = PicButtonStyle(hwnd);
  if (SHORT1FROMMP(mp1)) {
    PicButtonSetStyle(hwnd, style & ~WS_DISABLED);
    data->currentImage = data->firstImage;
  } else {
    PicButtonSetStyle(hwnd, style | WS_DISABLED);
    data->currentImage = 0;
  }
  // Cleared in both directions, so a checked control comes back unchecked when it is enabled
  // again.
  data->checkState = 0;
  WinInvalidateRect(hwnd, &data->rcWindow, FALSE);
  return nullptr;
}
