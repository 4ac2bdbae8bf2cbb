// How a multi-line entry lays out and shows its text: the view (lines, cell, text area) computed in a
// presentation space of the window, scrolling that keeps the cursor in view, the scroll bars, and
// the bookkeeping after an edit (undo step, notifications). Shared by the files of WC_MLE.
#pragma once
#include <algorithm>
#include <vector>

#include "ctl/entry_field_look.h"
#include "ctl/mle_layout.h"
#include "ctl/mle_scroll.h"
#include "ctl/mle_state.h"
#include "pm_win.h"

namespace pm::ctl::edit {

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

}  // namespace pm::ctl::edit
