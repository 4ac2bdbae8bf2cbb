// The geometry of an entry field's text and its painting.
#include <algorithm>

#include "ctl/entry_field_look.h"
#include "ctl/entry_field_state.h"
#include "pm_font.h"

namespace pm::ctl::edit {

LONG EntryMargin(HWND hwnd) { return (EntryStyle(hwnd) & ES_MARGIN) ? kEditMarginWidth : 0; }

RECTL EntryTextArea(HWND hwnd) {
  RECTL rect{};
  WinQueryWindowRect(hwnd, &rect);
  const LONG m = EntryMargin(hwnd);
  return {rect.xLeft + m, rect.yBottom + m, std::max(rect.xLeft + m, rect.xRight - m),
          std::max(rect.yBottom + m, rect.yTop - m)};
}

LONG EntryTextOrigin(HWND hwnd, const EntryField& field, const std::vector<LONG>& offsets) {
  const RECTL area = EntryTextArea(hwnd);
  const LONG width = area.xRight - area.xLeft;
  const LONG whole = offsets.back();
  if (field.firstChar == 0 && whole < width) {
    const ULONG style = EntryStyle(hwnd);
    if (style & ES_RIGHT) return area.xRight - whole;
    if (style & ES_CENTER) return area.xLeft + (width - whole) / 2;
  }
  return area.xLeft - offsets[field.firstChar];
}

void PaintEntryField(HWND hwnd, const EntryField& field) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  UseRgbColours(hps);
  const EditColours colours = EditColoursOf(hwnd);
  RECTL window{};
  WinQueryWindowRect(hwnd, &window);
  if (EntryMargin(hwnd)) DrawSunkenMargin(hps, window, colours.background);
  const RECTL area = EntryTextArea(hwnd);
  WinFillRect(hps, &area, colours.background);

  const std::string& text = field.text.text();
  const std::vector<LONG> offsets = CharacterOffsets(hps, text);
  const LONG origin = EntryTextOrigin(hwnd, field, offsets);
  const bool enabled = WinIsWindowEnabled(hwnd);
  const ULONG halftone = enabled ? 0 : DT_HALFTONE;
  // Characters before the first in view are not drawn; the one cut at the right edge is clipped.
  const auto segment = [&](size_t from, size_t to, LONG fore, LONG back, bool erase) {
    from = std::max(from, field.firstChar);
    if (from >= to) return;
    RECTL box{origin + offsets[from], area.yBottom, std::min(area.xRight, origin + offsets[to]), area.yTop};
    if (box.xLeft >= box.xRight) return;
    if (erase) WinFillRect(hps, &box, back);
    WinDrawText(hps, static_cast<LONG>(to - from), text.data() + from, &box, fore, back,
                DT_LEFT | DT_VCENTER | halftone);
  };
  const bool showSelection = field.focused && field.text.hasSelection();
  const size_t selMin = showSelection ? field.text.selectionMin() : text.size();
  const size_t selMax = showSelection ? field.text.selectionMax() : text.size();
  segment(0, selMin, colours.foreground, colours.background, false);
  segment(selMin, selMax, colours.hiliteForeground, colours.hiliteBackground, true);
  segment(selMax, text.size(), colours.foreground, colours.background, false);

  if (field.focused && field.cursorShown && !EntryReadOnly(hwnd)) {
    const FontCell cell = FontCellOf(hps);
    const LONG middle = (area.yBottom + area.yTop) / 2;
    const LONG x = origin + offsets[field.text.cursor()];
    RECTL cursor{x, middle - cell.height / 2, x + 1, middle - cell.height / 2 + cell.height};
    if (!field.insertMode) {
      const size_t c = field.text.cursor();
      cursor.xRight = c < text.size() ? origin + offsets[c + 1] : x + std::max<LONG>(2, cell.height / 2);
    }
    cursor.yBottom = std::max(cursor.yBottom, area.yBottom);
    cursor.yTop = std::min(cursor.yTop, area.yTop);
    cursor.xRight = std::min(cursor.xRight, area.xRight);
    if (cursor.xLeft >= area.xLeft && cursor.xLeft < cursor.xRight) WinInvertRect(hps, &cursor);
  }
  WinEndPaint(hps);
}

}  // namespace pm::ctl::edit
