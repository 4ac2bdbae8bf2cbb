// Painting a multi-line entry: border, lines from the first in view, the selection in hilite
// colours while focused, the blinking cursor, halftoned text while disabled.
#include <algorithm>

#include "ctl/mle_internal.h"
#include "pm_font.h"

namespace pm::ctl::edit {

void PaintMle(HWND hwnd, const Mle& mle) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  UseRgbColours(hps);
  const View view = MakeView(hwnd, mle, hps);
  const EditColours colours = EditColoursOf(hwnd);
  RECTL window{};
  WinQueryWindowRect(hwnd, &window);
  if (MleStyle(hwnd) & MLS_BORDER) {
    DrawSunkenMargin(hps, window, colours.background);
  } else {
    WinFillRect(hps, &window, colours.background);
  }
  WinFillRect(hps, &view.area, colours.background);
  const std::string& text = mle.text.text();
  const ULONG halftone = WinIsWindowEnabled(hwnd) ? 0 : DT_HALFTONE;
  const bool showSelection = mle.focused && mle.text.hasSelection();
  const size_t selMin = showSelection ? mle.text.selectionMin() : text.size() + 1;
  const size_t selMax = showSelection ? mle.text.selectionMax() : text.size() + 1;
  const size_t cursorLine = LineOfOffset(view.lines, mle.text.cursor());
  for (size_t i = mle.topLine; i < view.lines.size(); ++i) {
    const LONG top = view.area.yTop - static_cast<LONG>(i - mle.topLine) * view.cellHeight;
    if (top <= view.area.yBottom) break;
    const MleLine& line = view.lines[i];
    const std::vector<LONG> offsets = LineOffsets(hps, mle, line);
    const LONG origin = view.area.xLeft - mle.xScroll;
    const auto segment = [&](size_t from, size_t to, LONG fore, LONG back, bool erase) {
      from = std::clamp(from, line.start, line.start + line.length);
      to = std::clamp(to, line.start, line.start + line.length);
      if (from >= to) return;
      RECTL box{origin + offsets[from - line.start], std::max(view.area.yBottom, top - view.cellHeight),
                std::min(view.area.xRight, origin + offsets[to - line.start]), top};
      const LONG left = std::max(box.xLeft, view.area.xLeft);
      if (left >= box.xRight) return;
      if (erase) {
        const RECTL fill{left, box.yBottom, box.xRight, box.yTop};
        WinFillRect(hps, &fill, back);
      }
      // Characters scrolled off to the left are drawn clipped: start at the first one in view.
      size_t first = from;
      while (first < to && origin + offsets[first + 1 - line.start] <= view.area.xLeft) ++first;
      box.xLeft = origin + offsets[first - line.start];
      if (first < to) {
        WinDrawText(hps, static_cast<LONG>(to - first), text.data() + first, &box, fore, back,
                    DT_LEFT | DT_TOP | halftone);
      }
    };
    segment(line.start, selMin, colours.foreground, colours.background, false);
    segment(selMin, selMax, colours.hiliteForeground, colours.hiliteBackground, true);
    segment(selMax, line.start + line.length, colours.foreground, colours.background, false);
    if (i == cursorLine && mle.focused && mle.cursorShown && !MleReadOnly(hwnd)) {
      const LONG x = origin + offsets[std::min(mle.text.cursor() - line.start, line.length)];
      RECTL cursor{x, std::max(view.area.yBottom, top - view.cellHeight), x + 1, top};
      if (!mle.insertMode) cursor.xRight = x + std::max<LONG>(2, view.cellHeight / 2);
      cursor.xRight = std::min(cursor.xRight, view.area.xRight);
      if (x >= view.area.xLeft && cursor.xLeft < cursor.xRight) WinInvertRect(hps, &cursor);
    }
  }
  WinEndPaint(hps);
}

// The character under a window point.

}  // namespace pm::ctl::edit
