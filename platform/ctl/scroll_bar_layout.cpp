// Scroll-bar geometry: square arrows at both ends, the thumb placed in the shaft by the position's
// share of the range and sized by the visible share of the total (at least kMinThumb pels).
#include <algorithm>

#include "ctl/scroll_bar_state.h"

namespace pm::ctl {
namespace {

constexpr LONG kMinThumb = 8;

}  // namespace

ScrollLayout LayoutScrollBar(HWND hwnd, const ScrollBarState& state, SHORT position) {
  RECTL rect;
  WinQueryWindowRect(hwnd, &rect);
  ScrollLayout layout;
  layout.vertical = (WinQueryWindowULong(hwnd, QWL_STYLE) & SBS_VERT) != 0;
  const LONG cx = rect.xRight - rect.xLeft;
  const LONG cy = rect.yTop - rect.yBottom;
  layout.length = layout.vertical ? cy : cx;
  layout.breadth = layout.vertical ? cx : cy;
  layout.arrow = std::max<LONG>(0, std::min(layout.breadth, layout.length / 2));
  layout.shaftStart = layout.arrow;
  layout.shaftEnd = layout.length - layout.arrow;
  const LONG shaft = layout.shaftEnd - layout.shaftStart;
  if (state.last <= state.first || shaft < kMinThumb) return layout;
  LONG thumb = std::min(layout.breadth, shaft);
  if (state.total > 0 && state.visible > 0)
    thumb = std::clamp<LONG>(static_cast<LONG>(static_cast<long long>(shaft) * state.visible / state.total), kMinThumb,
                             shaft);
  const LONG span = state.last - state.first;
  const LONG offset = std::clamp<LONG>(position - state.first, 0, span);
  layout.thumbLength = thumb;
  layout.thumbStart = layout.shaftStart + static_cast<LONG>(static_cast<long long>(shaft - thumb) * offset / span);
  return layout;
}

LONG AlongOf(const ScrollLayout& layout, POINTL point) {
  return layout.vertical ? layout.length - 1 - point.y : point.x;
}

ScrollPart PartAt(const ScrollLayout& layout, POINTL point) {
  const LONG across = layout.vertical ? point.x : point.y;
  const LONG along = AlongOf(layout, point);
  if (across < 0 || across >= layout.breadth || along < 0 || along >= layout.length) return ScrollPart::None;
  if (along < layout.shaftStart) return ScrollPart::LineBack;
  if (along >= layout.shaftEnd) return ScrollPart::LineForward;
  if (layout.thumbLength == 0) return ScrollPart::None;
  if (along < layout.thumbStart) return ScrollPart::PageBack;
  if (along < layout.thumbStart + layout.thumbLength) return ScrollPart::Thumb;
  return ScrollPart::PageForward;
}

RECTL SpanRect(const ScrollLayout& layout, LONG from, LONG to) {
  if (layout.vertical) return {0, layout.length - to, layout.breadth, layout.length - from};
  return {from, 0, to, layout.breadth};
}

SHORT PositionForThumb(const ScrollLayout& layout, const ScrollBarState& state, LONG thumbStart) {
  const LONG room = layout.shaftEnd - layout.shaftStart - layout.thumbLength;
  if (room <= 0 || layout.thumbLength == 0) return state.position;
  const LONG offset = std::clamp<LONG>(thumbStart - layout.shaftStart, 0, room);
  const LONG span = state.last - state.first;
  return static_cast<SHORT>(state.first + (static_cast<long long>(offset) * span + room / 2) / room);
}

}  // namespace pm::ctl
