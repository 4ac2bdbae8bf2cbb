// The eight colour slots, each from the window's presentation parameter pair (its own or an
// owner's) or else its system colour.
#include "gui_color.h"
#include "picbutton_paint_parts.h"
#include "pm_gpi.h"
#include "pm_presparam.h"

namespace {

struct ColourSource {
  ULONG rgb, index;
  LONG system;
};

// By PICBUTTON_COLOUR_* slot.
constexpr ColourSource kColourSources[8] = {
    {PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWTEXT},
    {PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_BUTTONMIDDLE},
    {PP_DISABLEDBACKGROUNDCOLOR, PP_DISABLEDBACKGROUNDCOLORINDEX, SYSCLR_BUTTONDARK},
    {PP_HILITEBACKGROUNDCOLOR, PP_HILITEBACKGROUNDCOLORINDEX, SYSCLR_BUTTONLIGHT},
    {PP_ACTIVECOLOR, PP_ACTIVECOLORINDEX, SYSCLR_BUTTONDEFAULT},
    {PP_BORDERCOLOR, PP_BORDERCOLORINDEX, SYSCLR_BUTTONDARK},
    {PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND},
    {PP_ACTIVECOLOR, PP_ACTIVECOLORINDEX, SYSCLR_BUTTONDEFAULT},
};

}  // namespace

void PicButtonReadColours(HWND hwnd, PicButtonData* data) {
  for (int slot = 0; slot < 8; ++slot) {
    const ColourSource& source = kColourSources[slot];
    data->colours[slot] = static_cast<ULONG>(GuiQueryPresColor(hwnd, source.rgb, source.index, source.system));
  }
}
