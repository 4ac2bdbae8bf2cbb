// Keyboard input: the space bar presses and clicks; the mnemonic and the dialog code tell the dialog
// manager how to treat the control.
#include <cstring>

#include "picbutton_internal.h"
#include "pm_dialog.h"


MRESULT PicButtonChar(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const USHORT flags = SHORT1FROMMP(mp1);
  const bool space = (flags & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_SPACE;
  if (!space) return PicButtonPassOn(hwnd, WM_CHAR, mp1, mp2);
  if (flags & KC_KEYUP) {
    // A release clicks even when the press went to another window.
    PicButtonPostNotify(hwnd, PBN_CLICKED);
    PicButtonRunRequest(hwnd, data, PBST_CLICK);
  } else if (!(flags & KC_PREVDOWN)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  }
  return nullptr;
}

MRESULT PicButtonMatchMnemonic(const PicButtonData* data, MPARAM mp1) {
  const char* tilde = data->text ? std::strchr(data->text, '~') : nullptr;
  if (!tilde) return nullptr;
  int typed = CHAR1FROMMP(mp1);
  if (typed <= 0x60) return nullptr;
  if (typed <= 0x7A) typed -= 0x20;
  return MRFROMLONG(static_cast<unsigned char>(tilde[1]) == typed ? 1 : 0);
}

MRESULT PicButtonDialogCode(HWND hwnd, const PicButtonData* data) {
  switch (data->type) {
    case PBS_PUSHBUTTON:
    case PBS_ANIMATEDBUTTON:
      return MRFROMLONG(DLGC_BUTTON | ((PicButtonStyle(hwnd) & PBS_DEFAULT) ? DLGC_DEFAULT : DLGC_PUSHBUTTON));
    case PBS_RADIOBUTTON: return MRFROMLONG(DLGC_BUTTON | DLGC_RADIOBUTTON);
    case PBS_ANIMATION: return MRFROMLONG(DLGC_STATIC);
    default: return MRFROMLONG(DLGC_BUTTON | DLGC_CHECKBOX);
  }
}
