// Dialog units and pixels, on the dialog-unit base of gpi/font_dialog_units.h. Internal to platform/dlg.
#pragma once
#include "pm.h"

namespace pm::dlg {

// False when no font gives a base (no face installed): nothing can be laid out then.
bool HaveDialogUnits();
POINTL DialogUnitsToPixels(POINTL units);
POINTL PixelsToDialogUnits(POINTL pixels);

}  // namespace pm::dlg
