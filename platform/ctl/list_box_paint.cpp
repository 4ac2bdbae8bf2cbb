// Painting the list box: the sunken bevel, then only the rows on show. Colours come from the
// presentation parameters, else the system colours; a disabled list draws its texts halftoned.
#include "ctl/list_box_state.h"

namespace pm::ctl {
namespace {

void FillStrip(HPS hps, LONG left, LONG bottom, LONG right, LONG top, LONG colour) {
  const RECTL strip{left, bottom, right, top};
  WinFillRect(hps, &strip, colour);
}

// Two pels: dark above and left, light below and right, as a field set into the surface.
void DrawBevel(HPS hps, const RECTL& r) {
  const LONG dark = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0);
  const LONG light = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0);
  const LONG shadow = WinQuerySysColor(HWND_DESKTOP, SYSCLR_SHADOW, 0);
  const LONG middle = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0);
  FillStrip(hps, r.xLeft, r.yBottom, r.xRight, r.yBottom + 1, light);
  FillStrip(hps, r.xRight - 1, r.yBottom, r.xRight, r.yTop, light);
  FillStrip(hps, r.xLeft, r.yTop - 1, r.xRight, r.yTop, dark);
  FillStrip(hps, r.xLeft, r.yBottom, r.xLeft + 1, r.yTop, dark);
  FillStrip(hps, r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yBottom + 2, middle);
  FillStrip(hps, r.xRight - 2, r.yBottom + 1, r.xRight - 1, r.yTop - 1, middle);
  FillStrip(hps, r.xLeft + 1, r.yTop - 2, r.xRight - 1, r.yTop - 1, shadow);
  FillStrip(hps, r.xLeft + 1, r.yBottom + 1, r.xLeft + 2, r.yTop - 1, shadow);
}

void DrawFocusRect(HPS hps, const RECTL& row, LONG colour) {
  GpiSetColor(hps, colour);
  GpiSetLineType(hps, LINETYPE_DOT);
  const POINTL from{row.xLeft, row.yBottom};
  const POINTL to{row.xRight - 1, row.yTop - 1};
  GpiMove(hps, &from);
  GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
  GpiSetLineType(hps, LINETYPE_DEFAULT);
}

}  // namespace

LONG PresParamColour(HWND hwnd, ULONG rgbId, ULONG indexId, LONG systemColour) {
  ULONG found = 0;
  ULONG rgb = 0;
  if (WinQueryPresParam(hwnd, rgbId, indexId, &found, sizeof(rgb), &rgb, QPF_ID2COLORINDEX) == sizeof(rgb))
    return static_cast<LONG>(rgb);
  return WinQuerySysColor(HWND_DESKTOP, systemColour, 0);
}

void PaintListBox(ListBoxState& state) {
  const HWND hwnd = state.hwnd;
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const LONG fore = PresParamColour(hwnd, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWTEXT);
  const LONG back = PresParamColour(hwnd, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_WINDOW);
  const LONG hiliteFore =
      PresParamColour(hwnd, PP_HILITEFOREGROUNDCOLOR, PP_HILITEFOREGROUNDCOLORINDEX, SYSCLR_HILITEFOREGROUND);
  const LONG hiliteBack =
      PresParamColour(hwnd, PP_HILITEBACKGROUNDCOLOR, PP_HILITEBACKGROUNDCOLORINDEX, SYSCLR_HILITEBACKGROUND);
  const ULONG textFlags = DT_LEFT | DT_VCENTER | (WinIsWindowEnabled(hwnd) ? 0 : DT_HALFTONE);

  RECTL window;
  WinQueryWindowRect(hwnd, &window);
  DrawBevel(hps, window);
  const RECTL area = ItemArea(state);
  const size_t count = state.items.Size();
  for (size_t row = 0;; ++row) {
    RECTL rect = RowRect(state, row);
    if (rect.yTop <= area.yBottom) break;
    if (rect.yBottom < area.yBottom) rect.yBottom = area.yBottom;
    const size_t index = state.top + row;
    if (index >= count) {
      RECTL rest{area.xLeft, area.yBottom, area.xRight, rect.yTop};
      WinFillRect(hps, &rest, back);
      break;
    }
    const std::string& itemText = state.items.At(index).text;
    const bool selected = state.items.IsSelected(index);
    WinFillRect(hps, &rect, selected ? hiliteBack : back);
    RECTL text{rect.xLeft + 2, rect.yBottom, rect.xRight, rect.yTop};
    WinDrawText(hps, static_cast<LONG>(itemText.size()), itemText.data(), &text, selected ? hiliteFore : fore, 0,
                textFlags);
    if (state.focused && index == state.cursor) DrawFocusRect(hps, rect, selected ? hiliteFore : fore);
  }
  WinEndPaint(hps);
}

}  // namespace pm::ctl
