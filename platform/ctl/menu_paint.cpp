// Drawing a menu: action bar, title buttons (system menu, minimize, maximize) and pull-downs, with
// the highlighted item, halftoned disabled items and check marks.
#include "ctl/menu_state.h"
#include "pm_font.h"
#include "pm_frame.h"
#include "pm_gpi.h"

namespace pm::ctl {
namespace {

void Fill(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, LONG colour) {
  const RECTL r{x0, y0, x1, y1};
  WinFillRect(hps, &r, colour);
}

// A one-pel raised bevel on the edge of r.
void Bevel(HPS hps, const RECTL& r) {
  Fill(hps, r.xLeft, r.yTop - 1, r.xRight, r.yTop, SYSCLR_BUTTONLIGHT);
  Fill(hps, r.xLeft, r.yBottom, r.xLeft + 1, r.yTop, SYSCLR_BUTTONLIGHT);
  Fill(hps, r.xLeft, r.yBottom, r.xRight, r.yBottom + 1, SYSCLR_BUTTONDARK);
  Fill(hps, r.xRight - 1, r.yBottom, r.xRight, r.yTop, SYSCLR_BUTTONDARK);
}

// A check mark in the check column of a pull-down line: a short and a long stroke of 2-pel squares.
void CheckMark(HPS hps, const RECTL& line, LONG colour) {
  const LONG x = line.xLeft + 3;
  const LONG y = (line.yBottom + line.yTop) / 2 - 3;
  for (LONG i = 0; i < 3; ++i) Fill(hps, x + i, y + 2 - i, x + i + 2, y + 4 - i, colour);
  for (LONG i = 0; i < 6; ++i) Fill(hps, x + 3 + i, y + 1 + i, x + 5 + i, y + 3 + i, colour);
}

// The face of a title button: the system menu's bar, the minimize button's low dash, the maximize
// button's box.
void TitleButton(HPS hps, const RECTL& r, const MenuEntry& entry, bool pressed) {
  Fill(hps, r.xLeft, r.yBottom, r.xRight, r.yTop, SYSCLR_BUTTONMIDDLE);
  if (!pressed) Bevel(hps, r);
  const LONG cx = r.xRight - r.xLeft, cy = r.yTop - r.yBottom;
  const LONG x0 = r.xLeft + cx / 4, x1 = r.xRight - cx / 4;
  const LONG y0 = r.yBottom + cy / 4, y1 = r.yTop - cy / 4;
  switch (entry.item.id) {
    case SC_MINIMIZE: Fill(hps, x0, y0, x1, y0 + 2, SYSCLR_BUTTONDARK); break;
    case SC_MAXIMIZE:
    case SC_RESTORE:
      Fill(hps, x0, y0, x1, y1, SYSCLR_BUTTONDARK);
      Fill(hps, x0 + 1, y0 + 1, x1 - 1, y1 - 2, SYSCLR_BUTTONMIDDLE);
      break;
    default: Fill(hps, x0, (y0 + y1) / 2 - 1, x1, (y0 + y1) / 2 + 2, SYSCLR_BUTTONDARK); break;
  }
}

void Text(HPS hps, const std::string& text, RECTL box, LONG colour, LONG background, ULONG alignment, bool disabled) {
  if (text.empty()) return;
  WinDrawText(hps, static_cast<LONG>(text.size()), text.c_str(), &box, colour, background,
              alignment | DT_VCENTER | DT_MNEMONIC | (disabled ? DT_HALFTONE : 0));
}

}  // namespace

void PaintMenu(HWND menu, const MenuState& state) {
  RECTL window{};
  const HPS hps = WinBeginPaint(menu, 0, nullptr);
  if (!hps) return;
  WinQueryWindowRect(menu, &window);
  const ULONG style = WinQueryWindowULong(menu, QWL_STYLE);
  const bool titleButtons = style & MS_TITLEBUTTON;
  const bool pullDown = !(style & (MS_ACTIONBAR | MS_TITLEBUTTON));
  WinFillRect(hps, &window, SYSCLR_MENU);
  if (pullDown) Bevel(hps, window);
  const std::vector<RECTL> rects = MenuItemRects(menu, state);
  for (size_t i = 0; i < rects.size(); ++i) {
    const MenuEntry& entry = state.entries[i];
    const RECTL& r = rects[i];
    const bool selected = static_cast<int>(i) == state.selected;
    if (titleButtons) {
      TitleButton(hps, r, entry, selected);
      continue;
    }
    if (entry.item.afStyle & MIS_SEPARATOR) {
      const LONG y = (r.yBottom + r.yTop) / 2;
      Fill(hps, r.xLeft + 2, y, r.xRight - 2, y + 1, SYSCLR_BUTTONDARK);
      Fill(hps, r.xLeft + 2, y - 1, r.xRight - 2, y, SYSCLR_BUTTONLIGHT);
      continue;
    }
    const bool disabled = entry.item.afAttribute & MIA_DISABLED;
    const LONG background = selected ? SYSCLR_MENUHILITEBGND : SYSCLR_MENU;
    const LONG colour = disabled ? SYSCLR_MENUDISABLEDTEXT : selected ? SYSCLR_MENUHILITE : SYSCLR_MENUTEXT;
    if (selected) WinFillRect(hps, &r, background);
    if (pullDown) {
      if (entry.item.afAttribute & MIA_CHECKED) CheckMark(hps, r, colour);
      const RECTL textBox{r.xLeft + kCheckColumn, r.yBottom, r.xRight - 6, r.yTop};
      Text(hps, LabelOf(entry.text), textBox, colour, background, DT_LEFT, disabled);
      Text(hps, AcceleratorTextOf(entry.text), textBox, colour, background, DT_RIGHT, disabled);
    } else {
      Text(hps, LabelOf(entry.text), r, colour, background, DT_CENTER, disabled);
    }
  }
  WinEndPaint(hps);
}

}  // namespace pm::ctl
