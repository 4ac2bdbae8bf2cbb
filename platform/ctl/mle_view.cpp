// How a multi-line entry lays out and shows its text: the lines, the view (lines, cell, text area)
// computed in a presentation space of the window, scrolling that keeps the cursor in view and the
// scroll bars in step, and the bookkeeping after an edit (undo step, notifications).
#include <algorithm>

#include "ctl/mle_internal.h"
#include "pm_font.h"

namespace pm::ctl::edit {

// The lines: paragraphs end at LF; with word wrap a paragraph is broken after the last blank that
// fits the width.
namespace {

// Breaks one paragraph (no LF inside) into lines.
void WrapParagraph(HPS hps, std::string_view text, size_t start, size_t end, LONG width, bool wrap, size_t next,
                   std::vector<MleLine>& lines) {
  if (!wrap || start == end) {
    lines.push_back({start, end - start, next});
    return;
  }
  const std::vector<LONG> offsets = CharacterOffsets(hps, text.substr(start, end - start));
  size_t from = 0;
  const size_t length = end - start;
  while (from < length) {
    size_t fit = from + 1;  // at least one character
    while (fit < length && offsets[fit + 1] - offsets[from] <= width) ++fit;
    if (fit == length) {
      lines.push_back({start + from, length - from, next});
      return;
    }
    size_t cut = fit;
    while (cut > from && text[start + cut] != ' ') --cut;  // a blank after the fitting part breaks there
    size_t resume = cut;
    if (cut == from) {
      resume = cut = fit;  // one word wider than the line
    } else {
      while (resume < length && text[start + resume] == ' ') ++resume;  // blanks stay at the line's end
    }
    lines.push_back({start + from, cut - from, start + resume});
    from = resume;
  }
  lines.back().next = next;
}

std::vector<MleLine> LayoutLines(HPS hps, std::string_view text, LONG width, bool wrap) {
  std::vector<MleLine> lines;
  size_t start = 0;
  for (;;) {
    const size_t lf = text.find('\n', start);
    const size_t end = lf == std::string_view::npos ? text.size() : lf;
    const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    WrapParagraph(hps, text, start, end, std::max<LONG>(1, width), wrap, next, lines);
    if (lf == std::string_view::npos) break;
    start = next;
  }
  return lines;
}

}  // namespace

size_t LineOfOffset(const std::vector<MleLine>& lines, size_t offset) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                      [](size_t value, const MleLine& line) { return value < line.start; });
  return after == lines.begin() ? 0 : static_cast<size_t>(after - lines.begin()) - 1;
}

namespace {

constexpr LONG kFontId = 1;

void SelectFont(HPS hps, const Mle& mle) {
  if (mle.font && GpiCreateLogFont(hps, nullptr, kFontId, &*mle.font) != GPI_ERROR) GpiSetCharSet(hps, kFontId);
}

}  // namespace

View MakeView(HWND hwnd, const Mle& mle, HPS hps) {
  SelectFont(hps, mle);
  View view;
  view.area = MleTextArea(hwnd);
  view.cell = FontCellOf(hps);
  view.cellHeight = std::max<LONG>(1, view.cell.height);
  view.lines = LayoutLines(hps, mle.text.text(), view.area.xRight - view.area.xLeft, mle.wrap);
  if (WinWindowFromID(hwnd, kHorizontalBarId)) {
    for (const MleLine& line : view.lines) {
      POINTL box[TXTBOX_COUNT]{};
      GpiQueryTextBox(hps, static_cast<LONG>(line.length), mle.text.text().data() + line.start, TXTBOX_COUNT, box);
      view.widest = std::max(view.widest, box[TXTBOX_CONCAT].x);
    }
  }
  return view;
}

ScrollExtent VerticalExtent(const View& view, const Mle& mle) {
  const LONG total = static_cast<LONG>(view.lines.size());
  const LONG visible = static_cast<LONG>(view.visibleLines());
  return {static_cast<LONG>(mle.topLine), std::max<LONG>(0, total - visible), visible, total};
}

ScrollExtent HorizontalExtent(const View& view, const Mle& mle) {
  const LONG width = view.area.xRight - view.area.xLeft;
  return {mle.xScroll, std::max<LONG>(0, view.widest - width), width, view.widest};
}

std::vector<LONG> LineOffsets(HPS hps, const Mle& mle, const MleLine& line) {
  return CharacterOffsets(hps, std::string_view(mle.text.text()).substr(line.start, line.length));
}

void KeepCursorInView(HWND hwnd, Mle& mle) {
  WithView(hwnd, mle, [&](HPS hps, const View& view) {
    const size_t line = LineOfOffset(view.lines, mle.text.cursor());
    const size_t visible = view.visibleLines();
    if (line < mle.topLine) mle.topLine = line;
    if (line >= mle.topLine + visible) mle.topLine = line + 1 - visible;
    mle.topLine = std::min(mle.topLine, view.lines.size() - 1);
    if (mle.wrap) {
      mle.xScroll = 0;
    } else {
      const MleLine& l = view.lines[line];
      const LONG x = LineOffsets(hps, mle, l)[std::min(mle.text.cursor() - l.start, l.length)];
      const LONG width = view.area.xRight - view.area.xLeft;
      if (x < mle.xScroll) mle.xScroll = std::max<LONG>(0, x - width / 3);
      if (x >= mle.xScroll + width) mle.xScroll = x - width + width / 3;
    }
    return 0;
  });
}

void SyncScrollBars(HWND hwnd, const Mle& mle) {
  WithView(hwnd, mle, [&](HPS, const View& view) {
    UpdateScrollBar(hwnd, kVerticalBarId, VerticalExtent(view, mle));
    UpdateScrollBar(hwnd, kHorizontalBarId, HorizontalExtent(view, mle));
    return 0;
  });
}

void Refresh(HWND hwnd, Mle& mle) {
  KeepCursorInView(hwnd, mle);
  SyncScrollBars(hwnd, mle);
  mle.cursorShown = true;
  if (mle.focused) StartCursorBlink(hwnd);
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollView(HWND hwnd, Mle& mle, bool vertical, MPARAM mp2) {
  const USHORT command = SHORT2FROMMP(mp2);
  const SHORT slider = static_cast<SHORT>(SHORT1FROMMP(mp2));
  WithView(hwnd, mle, [&](HPS, const View& view) {
    if (vertical) {
      mle.topLine = static_cast<size_t>(ScrolledPosition(VerticalExtent(view, mle), command, slider, 1));
    } else {
      mle.xScroll =
          ScrolledPosition(HorizontalExtent(view, mle), command, slider, std::max<LONG>(1, view.cell.height / 2));
    }
    return 0;
  });
  SyncScrollBars(hwnd, mle);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  NotifyOwner(hwnd, vertical ? MLN_VSCROLL : MLN_HSCROLL);
}

Mle::Snapshot SnapshotOf(const Mle& mle) { return {mle.text.text(), mle.text.anchor(), mle.text.cursor()}; }

void Edited(HWND hwnd, Mle& mle, const EditOutcome& outcome, Mle::Snapshot before) {
  if (outcome.changed && !(MleStyle(hwnd) & MLS_DISABLEUNDO)) mle.undo = std::move(before);
  Refresh(hwnd, mle);
  if (outcome.overflow) NotifyOwner(hwnd, MLN_OVERFLOW);
  if (outcome.changed) {
    mle.changed = true;
    NotifyOwner(hwnd, MLN_CHANGE);
  }
}

size_t OffsetAt(HWND hwnd, const Mle& mle, LONG x, LONG y) {
  return WithView(hwnd, mle, [&](HPS hps, const View& view) {
    const LONG row = (view.area.yTop - 1 - y) / view.cellHeight;
    const size_t index = std::min(view.lines.size() - 1, mle.topLine + static_cast<size_t>(std::max<LONG>(0, row)));
    const MleLine& line = view.lines[index];
    const std::vector<LONG> offsets = LineOffsets(hps, mle, line);
    return line.start + NearestBoundary(offsets, x - view.area.xLeft + mle.xScroll);
  });
}

size_t OffsetLinesAway(HWND hwnd, const Mle& mle, long delta) {
  return WithView(hwnd, mle, [&](HPS hps, const View& view) {
    const size_t from = LineOfOffset(view.lines, mle.text.cursor());
    const long target = std::clamp<long>(static_cast<long>(from) + delta, 0, static_cast<long>(view.lines.size()) - 1);
    const MleLine& here = view.lines[from];
    const LONG x = LineOffsets(hps, mle, here)[std::min(mle.text.cursor() - here.start, here.length)];
    const MleLine& there = view.lines[static_cast<size_t>(target)];
    return there.start + NearestBoundary(LineOffsets(hps, mle, there), x);
  });
}

// Home / End: the cursor's line (Ctrl: the text); Up, Down, Page Up, Page Down.

}  // namespace pm::ctl::edit
