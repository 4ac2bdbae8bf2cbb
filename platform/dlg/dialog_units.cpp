// WinMapDlgPoints: a dialog unit is a quarter of the dialog font's average character width and an
// eighth of its character height (the base of gpi/font_dialog_units.h).
#include "dlg/dialog_units.h"

#include "gpi/font_dialog_units.h"
#include "win/errors.h"

namespace pm::dlg {

bool HaveDialogUnits() {
  const SIZEL base = gpi::DialogUnitBase();
  return base.cx > 0 && base.cy > 0;
}

POINTL DialogUnitsToPixels(POINTL units) {
  const SIZEL base = gpi::DialogUnitBase();
  return POINTL{units.x * base.cx / 4, units.y * base.cy / 8};
}

POINTL PixelsToDialogUnits(POINTL pixels) {
  const SIZEL base = gpi::DialogUnitBase();
  return POINTL{pixels.x * 4 / base.cx, pixels.y * 8 / base.cy};
}

}  // namespace pm::dlg

BOOL WinMapDlgPoints(HWND hwndDlg, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords) {
  if (!WinIsWindow(0, hwndDlg)) return pm::win::Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
  if (!prgwptl && cwpt > 0) return pm::win::Fail<BOOL>(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  if (!pm::dlg::HaveDialogUnits()) return FALSE;
  for (ULONG i = 0; i < cwpt; ++i)
    prgwptl[i] =
        fCalcWindowCoords ? pm::dlg::DialogUnitsToPixels(prgwptl[i]) : pm::dlg::PixelsToDialogUnits(prgwptl[i]);
  return TRUE;
}
