// The scroll bars of a multi-line entry (MLS_VSCROLL, MLS_HSCROLL): WC_SCROLLBAR children along the
// right and bottom edges, inside the border, owned by the entry, which answers their WM_VSCROLL and
// WM_HSCROLL. The vertical bar counts lines, the horizontal one pels.
#pragma once
#include "pm_win.h"

namespace pm::ctl::edit {

inline constexpr ULONG kVerticalBarId = 0xFFF1;
inline constexpr ULONG kHorizontalBarId = 0xFFF2;

void CreateScrollBars(HWND mle, ULONG style);
// Puts the bars along the edges of the window's present size.
void PlaceScrollBars(HWND mle);
// The window less its border and its bars.
RECTL MleTextArea(HWND mle);

struct ScrollExtent {
  LONG position;  // first line in view / pels scrolled off to the left
  LONG maximum;   // the largest useful position
  LONG visible;   // lines / pels in view
  LONG total;     // lines / pels of the text
};
void UpdateScrollBar(HWND mle, ULONG barId, const ScrollExtent& extent);

// The position after a scroll command (SB_*): a line is `line`, a page `extent.visible`.
LONG ScrolledPosition(const ScrollExtent& extent, USHORT command, SHORT slider, LONG line);

}  // namespace pm::ctl::edit
