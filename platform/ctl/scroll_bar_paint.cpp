// How a WC_SCROLLBAR looks: the shaft in the scroll-bar colour, raised arrow buttons with a
// triangle (sunken while held), a raised thumb (dotted inside while the bar has the focus), the
// held page area darkened. Arrows draw halftoned when there is nothing to scroll.
#include <algorithm>

#include "ctl/button_look.h"
#include "ctl/scroll_bar_state.h"
#include "pm_presparam.h"

namespace pm::ctl {
namespace {

using namespace button_look;

// A line across the bar at `along`, from `from` to `to` across.
void LineAcross(HPS hps, const ScrollLayout& layout, LONG along, LONG from, LONG to, LONG colour) {
  if (layout.vertical)
    DrawLine(hps, from, layout.length - 1 - along, to, layout.length - 1 - along, colour);
  else
    DrawLine(hps, along, from, along, to, colour);
}

void DrawArrow(HPS hps, const ScrollLayout& layout, bool forward, bool sunken, bool halftone, LONG fore) {
  const LONG from = forward ? layout.shaftEnd : 0;
  const RECTL button = SpanRect(layout, from, from + layout.arrow);
  WinFillRect(hps, &button, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0));
  DrawBevel(hps, button, 1, sunken);
  const LONG height = std::max<LONG>(2, layout.breadth / 4);
  const LONG middle = from + layout.arrow / 2 + (sunken ? 1 : 0);
  const LONG centre = layout.breadth / 2;
  if (halftone) GpiSetLineType(hps, LINETYPE_ALTERNATE);
  for (LONG row = 0; row < height; ++row) {
    // The apex points to the bar's end the arrow scrolls towards.
    const LONG along = forward ? middle + height / 2 - row : middle - height / 2 + row;
    LineAcross(hps, layout, along, centre - row, centre + row, fore);
  }
  GpiSetLineType(hps, LINETYPE_SOLID);
}

}  // namespace

void PaintScrollBar(HWND hwnd, const ScrollBarState& state) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  UseRgbColours(hps);
  const bool dragging = state.pressed == ScrollPart::Thumb;
  const ScrollLayout layout = LayoutScrollBar(hwnd, state, dragging ? state.trackPosition : state.position);
  const LONG fore = PartColour(hwnd, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT);
  const RECTL shaft = SpanRect(layout, layout.shaftStart, layout.shaftEnd);
  WinFillRect(hps, &shaft, PartColour(hwnd, PP_BACKGROUNDCOLOR, SYSCLR_SCROLLBAR));

  const bool held = state.pressedUnderPointer;
  if (held && state.pressed == ScrollPart::PageBack) {
    const RECTL page = SpanRect(layout, layout.shaftStart, layout.thumbStart);
    WinFillRect(hps, &page, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
  } else if (held && state.pressed == ScrollPart::PageForward) {
    const RECTL page = SpanRect(layout, layout.thumbStart + layout.thumbLength, layout.shaftEnd);
    WinFillRect(hps, &page, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
  }

  const bool inert = layout.thumbLength == 0 || !WinIsWindowEnabled(hwnd);
  DrawArrow(hps, layout, false, held && state.pressed == ScrollPart::LineBack, inert, fore);
  DrawArrow(hps, layout, true, held && state.pressed == ScrollPart::LineForward, inert, fore);

  if (layout.thumbLength > 0) {
    const RECTL thumb = SpanRect(layout, layout.thumbStart, layout.thumbStart + layout.thumbLength);
    WinFillRect(hps, &thumb, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0));
    const RECTL inside = DrawBevel(hps, thumb, 2, false);
    if (WinQueryFocus(HWND_DESKTOP) == hwnd) DrawFocusOutline(hps, inside, fore);
  }
  WinEndPaint(hps);
}

}  // namespace pm::ctl
