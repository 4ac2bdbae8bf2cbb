// The frame's moving and sizing: what it answers to WM_QUERYTRACKINFO, WM_TRACKFRAME, and which
// edges a press on its size border drags.
#include <algorithm>

#include "ctl/frame_layout.h"
#include "ctl/frame_track.h"
#include "win/window_access.h"

namespace pm::ctl {
namespace {

constexpr LONG kKeyboardStep = 8;  // pels a cursor key moves the frame or an edge

LONG WidthOf(const RECTL& r) { return r.xRight - r.xLeft; }

// Room for the border, the system menu, the minimize and maximize buttons and a little of the
// title; the height of the border, the title strip and the action bar.
POINTL MinimumTrackSize(HWND frame) {
  constexpr LONG kProbe = 10'000;
  const FrameLayout layout = LayOutFrame(frame, kProbe, kProbe);
  const RECTL insets = FrameInsets(frame);
  const LONG title = WinWindowFromID(frame, FID_TITLEBAR) ? WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) : 0;
  return {insets.xLeft + insets.xRight + WidthOf(layout.sysMenu) + WidthOf(layout.minMax) + title,
          insets.yBottom + insets.yTop};
}

}  // namespace

bool QueryFrameTrackInfo(HWND frame, ULONG trackFlags, TRACKINFO* info) {
  if (!info) return false;
  SWP swp{};
  WinQueryWindowPos(frame, &swp);
  const SIZEL border = FrameBorderSize(WinQueryWindowULong(frame, QWL_STYLE));
  *info = TRACKINFO{};
  info->cxBorder = std::max<LONG>(border.cx, 1);
  info->cyBorder = std::max<LONG>(border.cy, 1);
  info->cxGrid = info->cyGrid = 1;
  info->cxKeyboard = info->cyKeyboard = kKeyboardStep;
  info->rclTrack = {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  WinQueryWindowRect(WinQueryWindow(frame, QW_PARENT), &info->rclBoundary);
  info->ptlMinTrackSize = MinimumTrackSize(frame);
  // No larger than the screen, unless the frame is larger already.
  info->ptlMaxTrackSize = {std::max(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), swp.cx),
                           std::max(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), swp.cy)};
  info->fs = trackFlags;
  return true;
}

bool TrackFrame(HWND frame, ULONG trackFlags) {
  TRACKINFO info{};
  if (!WinSendMsg(frame, WM_QUERYTRACKINFO, MPFROMSHORT(trackFlags), &info)) return false;
  const RECTL start = info.rclTrack;
  const auto place = [frame](const RECTL& r) {
    WinSetWindowPos(frame, 0, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom, SWP_MOVE | SWP_SIZE);
  };
  const bool accepted = TrackRectangle(frame, info, place);
  if (win::Lookup(frame)) place(accepted ? info.rclTrack : start);
  return accepted;
}

bool FrameCanSize(HWND frame) {
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  return (style & FS_SIZEBORDER) && !(style & (WS_MINIMIZED | WS_MAXIMIZED));
}

ULONG SizeBorderEdgesAt(HWND frame, POINTL point) {
  if (!FrameCanSize(frame)) return 0;
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  const SIZEL border = FrameBorderSize(WinQueryWindowULong(frame, QWL_STYLE));
  // Along the border, the corners reach as far as the title strip is high.
  const LONG corner = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + border.cy;
  const auto across = [&point, &r](LONG xReach, LONG yReach) {
    ULONG edges = 0;
    if (point.x < r.xLeft + xReach)
      edges |= TF_LEFT;
    else if (point.x >= r.xRight - xReach)
      edges |= TF_RIGHT;
    if (point.y < r.yBottom + yReach)
      edges |= TF_BOTTOM;
    else if (point.y >= r.yTop - yReach)
      edges |= TF_TOP;
    return edges;
  };
  // Off the border itself nothing is dragged; on it, a press near a corner drags both edges.
  if (!across(border.cx, border.cy)) return 0;
  return across(corner, corner);
}

}  // namespace pm::ctl
