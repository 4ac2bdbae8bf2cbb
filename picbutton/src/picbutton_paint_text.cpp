// The text, drawn on the window over what the paint composed, in the foreground colour with the
// layout's flags ("~" marks the mnemonic; halftoned while disabled).
#include <cstring>

#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"
#include "pm_font.h"
#include "pm_gpi.h"

void PicButtonDrawText(HWND, HPS hps, PicButtonData* data) {
  if (!PicButtonHasText(data)) return;
  GpiSetBackMix(hps, BM_LEAVEALONE);
  WinDrawText(hps, static_cast<LONG>(std::strlen(data->text)), data->text, &data->rcTextNow,
              static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FOREGROUND]), 0, data->textFlags);
}
