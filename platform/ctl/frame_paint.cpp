#include "ctl/frame_paint.h"

#include <vector>

#include "ctl/frame_layout.h"
#include "pm_frame.h"
#include "pm_gpi.h"
#include "win/region.h"

namespace pm::ctl {
namespace {

// The frame controls in the title strip and the action bar paint all of themselves: the frame draws
// around them, so its background never shows there between its paint and theirs. The client and a
// dialog's controls stand on the frame's background (a group box draws only its outline).
constexpr ULONG kOpaqueFrameControls[] = {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU};

win::Region BackgroundArea(HWND frame, const RECTL& bounds) {
  win::Region area{bounds};
  for (const ULONG id : kOpaqueFrameControls) {
    const HWND control = WinWindowFromID(frame, id);
    SWP swp{};
    if (!control || !WinIsWindowVisible(control) || !WinQueryWindowPos(control, &swp)) continue;
    win::SubtractFromRegion(area, RECTL{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy});
  }
  return area;
}

// The strips of the border (bottom, top, left, right); none for a frame without one.
std::vector<RECTL> BorderSides(HWND frame, const RECTL& r) {
  const SIZEL border = FrameBorderSize(WinQueryWindowULong(frame, QWL_STYLE));
  if (border.cx <= 0 && border.cy <= 0) return {};
  return {{r.xLeft, r.yBottom, r.xRight, r.yBottom + border.cy},
          {r.xLeft, r.yTop - border.cy, r.xRight, r.yTop},
          {r.xLeft, r.yBottom, r.xLeft + border.cx, r.yTop},
          {r.xRight - border.cx, r.yBottom, r.xRight, r.yTop}};
}

}  // namespace

void PaintFrame(HWND frame, bool active) {
  const HPS hps = WinBeginPaint(frame, 0, nullptr);
  if (!hps) return;
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  for (const RECTL& piece : BackgroundArea(frame, r)) WinFillRect(hps, &piece, SYSCLR_DIALOGBACKGROUND);
  const std::vector<RECTL> sides = BorderSides(frame, r);
  if (!sides.empty()) {
    const LONG colour = active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER;
    for (const RECTL& side : sides) WinFillRect(hps, &side, colour);
    // The raised outer edge: light on the left and top, dark on the right and bottom.
    const RECTL edges[] = {{r.xLeft, r.yTop - 1, r.xRight, r.yTop}, {r.xLeft, r.yBottom, r.xLeft + 1, r.yTop}};
    for (const RECTL& edge : edges) WinFillRect(hps, &edge, SYSCLR_BUTTONLIGHT);
    const RECTL shades[] = {{r.xLeft, r.yBottom, r.xRight, r.yBottom + 1}, {r.xRight - 1, r.yBottom, r.xRight, r.yTop}};
    for (const RECTL& shade : shades) WinFillRect(hps, &shade, SYSCLR_BUTTONDARK);
  }
  WinEndPaint(hps);
}

void InvalidateFrameBorder(HWND frame) {
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  for (const RECTL& side : BorderSides(frame, r)) WinInvalidateRect(frame, &side, FALSE);
}

}  // namespace pm::ctl
