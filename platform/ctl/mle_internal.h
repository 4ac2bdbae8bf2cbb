// What the files of WC_MLE share besides the state (mle_state.h): the lines and the view
// (mle_view.cpp), the scroll bars (mle_scroll.cpp), and the entry points of the paint (mle_paint.cpp)
// and of the MLM_* messages (mle_messages.cpp).
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ctl/entry_field_look.h"
#include "ctl/mle_state.h"
#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::ctl::edit {

// The lines a multi-line entry shows: paragraphs end at LF; with word wrap a paragraph is broken
// after the last blank that fits the width (a word wider than the width is cut, at least one
// character per line).
struct MleLine {
  size_t start;   // first character
  size_t length;  // characters shown (without the LF)
  size_t next;    // where the next line starts
};

// The line holding the character offset (an offset at a wrap point belongs to the line it starts).
size_t LineOfOffset(const std::vector<MleLine>& lines, size_t offset);

// The scroll bars of a multi-line entry (MLS_VSCROLL, MLS_HSCROLL): WC_SCROLLBAR children along the
// right and bottom edges, inside the border, owned by the entry, which answers their WM_VSCROLL and
// WM_HSCROLL. The vertical bar counts lines, the horizontal one pels.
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

// How a multi-line entry lays out and shows its text: the view (lines, cell, text area) computed in a
// presentation space of the window, scrolling that keeps the cursor in view, the scroll bars, and
// the bookkeeping after an edit (undo step, notifications).
inline ULONG MleStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
inline bool MleReadOnly(HWND hwnd) { return MleStyle(hwnd) & MLS_READONLY; }

// Everything that needs the text laid out: lines, the cell height and the area, in one PS.
struct View {
  std::vector<MleLine> lines;
  LONG cellHeight;
  FontCell cell;
  RECTL area;
  LONG widest = 0;  // pels of the longest line, measured only for a horizontal scroll bar
  size_t visibleLines() const {
    return static_cast<size_t>(std::max<LONG>(1, (area.yTop - area.yBottom) / std::max<LONG>(1, cellHeight)));
  }
};

View MakeView(HWND hwnd, const Mle& mle, HPS hps);
ScrollExtent VerticalExtent(const View& view, const Mle& mle);
ScrollExtent HorizontalExtent(const View& view, const Mle& mle);
// The character boundaries of one line, from its start.
std::vector<LONG> LineOffsets(HPS hps, const Mle& mle, const MleLine& line);

// Runs `use(hps, view)` with a window PS and the view in it.
template <typename Use>
auto WithView(HWND hwnd, const Mle& mle, Use use) {
  const HPS hps = WinGetPS(hwnd);
  const View view = MakeView(hwnd, mle, hps);
  auto result = use(hps, view);
  WinReleasePS(hps);
  return result;
}

void KeepCursorInView(HWND hwnd, Mle& mle);
void SyncScrollBars(HWND hwnd, const Mle& mle);
// After the cursor moved or the text changed: scroll, show the cursor, repaint.
void Refresh(HWND hwnd, Mle& mle);
// WM_VSCROLL / WM_HSCROLL from the bars: the view moves, the cursor stays where it is.
void ScrollView(HWND hwnd, Mle& mle, bool vertical, MPARAM mp2);

// After an edit: `before` becomes the undo step if the text changed; the owner hears of a change or
// an overflow.
void Edited(HWND hwnd, Mle& mle, const EditOutcome& outcome, Mle::Snapshot before);
Mle::Snapshot SnapshotOf(const Mle& mle);
template <typename EditFn>
EditOutcome Edit(HWND hwnd, Mle& mle, EditFn edit) {
  Mle::Snapshot before = SnapshotOf(mle);
  const EditOutcome outcome = edit();
  Edited(hwnd, mle, outcome, std::move(before));
  return outcome;
}

// The character under a window point; the offset `delta` lines from the cursor at the same x.
size_t OffsetAt(HWND hwnd, const Mle& mle, LONG x, LONG y);
size_t OffsetLinesAway(HWND hwnd, const Mle& mle, long delta);

void PaintMle(HWND hwnd, const Mle& mle);  // mle_paint.cpp
// Answers an MLM_* message; anything else goes to WinDefWindowProc (mle_messages.cpp).
MRESULT MleMessage(HWND hwnd, Mle& mle, ULONG msg, MPARAM mp1, MPARAM mp2);
// Imported bytes as the text keeps them (mle_messages.cpp).
std::string FromExchangeFormat(std::string_view bytes, ULONG format);

}  // namespace pm::ctl::edit
