// The state a WC_SCROLLBAR window keeps behind QWL_USER, its geometry (scroll_bar_layout.cpp) and
// its painting (scroll_bar_paint.cpp).
//
// Geometry runs "along" the bar, from its top (SBS_VERT) or left end (SBS_HORZ): the first arrow,
// the shaft with the thumb in it, the second arrow.
#pragma once
#include "pm_controls.h"
#include "pm_win.h"

namespace pm::ctl {

enum class ScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

struct ScrollBarState {
  SHORT first = 0;
  SHORT last = 0;
  SHORT position = 0;
  SHORT visible = 0;  // thumb size from SBM_SETTHUMBSIZE: visible of total; 0 total: the default thumb
  SHORT total = 0;
  ScrollPart pressed = ScrollPart::None;  // the part the pointer holds
  bool pressedUnderPointer = false;       // the pointer is over the held part (it draws pressed)
  POINTL pointer{};                       // last pointer position while a part is held
  LONG grab = 0;                          // thumb drag: pointer distance from the thumb's start
  SHORT trackPosition = 0;                // thumb drag: the position the thumb shows
};

struct ScrollLayout {
  bool vertical = false;
  LONG length = 0;   // along the bar
  LONG breadth = 0;  // across it
  LONG arrow = 0;    // each arrow's length along the bar
  LONG shaftStart = 0;
  LONG shaftEnd = 0;
  LONG thumbStart = 0;
  LONG thumbLength = 0;  // 0: no thumb (empty range or no room)
};

ScrollLayout LayoutScrollBar(HWND hwnd, const ScrollBarState& state, SHORT position);
// Distance along the bar of a point in window coordinates.
LONG AlongOf(const ScrollLayout& layout, POINTL point);
ScrollPart PartAt(const ScrollLayout& layout, POINTL point);
// The window rectangle of the span [from, to) along the bar.
RECTL SpanRect(const ScrollLayout& layout, LONG from, LONG to);
// The position that puts the thumb's start at `thumbStart` along the bar.
SHORT PositionForThumb(const ScrollLayout& layout, const ScrollBarState& state, LONG thumbStart);

void PaintScrollBar(HWND hwnd, const ScrollBarState& state);

}  // namespace pm::ctl
