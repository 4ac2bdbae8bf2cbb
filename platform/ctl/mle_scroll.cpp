// The scroll bars of a multi-line entry (MLS_VSCROLL, MLS_HSCROLL): WC_SCROLLBAR children along the
// right and bottom edges, inside the border, owned by the entry, which answers their WM_VSCROLL and
// WM_HSCROLL. The vertical bar counts lines, the horizontal one pels.
#include <algorithm>

#include "ctl/entry_field_look.h"
#include "ctl/mle_internal.h"
#include "pm_controls.h"

namespace pm::ctl::edit {
namespace {

LONG BorderOf(HWND mle) { return (WinQueryWindowULong(mle, QWL_STYLE) & MLS_BORDER) ? kEditMarginWidth : 1; }

LONG VerticalBarWidth(HWND mle) {
  return WinWindowFromID(mle, kVerticalBarId) ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0;
}
LONG HorizontalBarHeight(HWND mle) {
  return WinWindowFromID(mle, kHorizontalBarId) ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
}

}  // namespace

void CreateScrollBars(HWND mle, ULONG style) {
  if (style & MLS_VSCROLL) {
    WinCreateWindow(mle, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, mle, HWND_TOP, kVerticalBarId, nullptr,
                    nullptr);
  }
  if (style & MLS_HSCROLL) {
    WinCreateWindow(mle, WC_SCROLLBAR, "", WS_VISIBLE | SBS_HORZ, 0, 0, 0, 0, mle, HWND_TOP, kHorizontalBarId, nullptr,
                    nullptr);
  }
  PlaceScrollBars(mle);
}

void PlaceScrollBars(HWND mle) {
  RECTL rect{};
  WinQueryWindowRect(mle, &rect);
  const LONG b = BorderOf(mle);
  const LONG barWidth = VerticalBarWidth(mle);
  const LONG barHeight = HorizontalBarHeight(mle);
  if (const HWND bar = WinWindowFromID(mle, kVerticalBarId)) {
    WinSetWindowPos(bar, 0, rect.xRight - b - barWidth, b + barHeight, barWidth,
                    std::max<LONG>(0, rect.yTop - 2 * b - barHeight), SWP_MOVE | SWP_SIZE);
  }
  if (const HWND bar = WinWindowFromID(mle, kHorizontalBarId)) {
    WinSetWindowPos(bar, 0, b, b, std::max<LONG>(0, rect.xRight - 2 * b - barWidth), barHeight, SWP_MOVE | SWP_SIZE);
  }
}

RECTL MleTextArea(HWND mle) {
  RECTL rect{};
  WinQueryWindowRect(mle, &rect);
  const LONG b = BorderOf(mle);
  const LONG left = rect.xLeft + b;
  const LONG bottom = rect.yBottom + b + HorizontalBarHeight(mle);
  return {left, bottom, std::max(left, rect.xRight - b - VerticalBarWidth(mle)), std::max(bottom, rect.yTop - b)};
}

void UpdateScrollBar(HWND mle, ULONG barId, const ScrollExtent& extent) {
  const HWND bar = WinWindowFromID(mle, barId);
  if (!bar) return;
  const auto clip = [](LONG v) { return static_cast<USHORT>(std::clamp<LONG>(v, 0, 0x7FFF)); };
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(clip(extent.position)), MPFROM2SHORT(0, clip(extent.maximum)));
  WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(clip(extent.visible), clip(extent.total)), MPVOID);
}

LONG ScrolledPosition(const ScrollExtent& extent, USHORT command, SHORT slider, LONG line) {
  LONG position = extent.position;
  switch (command) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= std::max<LONG>(1, extent.visible); break;
    case SB_PAGEDOWN: position += std::max<LONG>(1, extent.visible); break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: position = slider; break;
    default: break;
  }
  return std::clamp<LONG>(position, 0, std::max<LONG>(0, extent.maximum));
}

}  // namespace pm::ctl::edit
