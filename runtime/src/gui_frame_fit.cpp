// GuiGrowFrameToFitControls: templates laid out for a shorter title bar and menu than this
// platform's still show every control.
#include "gui_frame_fit.h"

#include <algorithm>

#include "pm_frame.h"

namespace {

bool IsFrameControl(HWND window) {
  const USHORT id = WinQueryWindowUShort(window, QWS_ID);
  return id >= FID_SYSMENU && id <= FID_CLIENT;
}

// The highest top edge of the controls in the frame's coordinates, or `floor` when none is higher.
LONG HighestControlTop(HWND frame, HWND controlsParent, LONG floor) {
  LONG highest = floor;
  const HENUM children = WinBeginEnumWindows(controlsParent);
  while (const HWND child = WinGetNextWindow(children)) {
    if (IsFrameControl(child)) continue;
    RECTL rect{};
    if (!WinQueryWindowRect(child, &rect)) continue;
    POINTL top{rect.xLeft, rect.yTop};
    WinMapWindowPoints(child, frame, &top, 1);
    highest = std::max(highest, top.y);
  }
  WinEndEnumWindows(children);
  return highest;
}

}  // namespace

void GuiGrowFrameToFitControls(HWND frame, HWND controlsParent) {
  RECTL frameRect{};
  if (!WinQueryWindowRect(frame, &frameRect)) return;
  RECTL clientArea = frameRect;
  // FALSE only says the client area is empty; the rectangle is computed all the same.
  WinCalcFrameRect(frame, &clientArea, TRUE);
  const LONG overflow = HighestControlTop(frame, controlsParent, clientArea.yTop) - clientArea.yTop;
  if (overflow > 0) WinSetWindowPos(frame, 0, 0, 0, frameRect.xRight, frameRect.yTop + overflow, SWP_SIZE);
}
