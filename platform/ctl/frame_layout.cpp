#include "ctl/frame_layout.h"

#include "pm_menu.h"
#include "win/top_levels.h"

namespace pm::ctl {

SIZEL FrameBorderSize(ULONG frameStyle) {
  if (frameStyle & FS_DLGBORDER)
    return {WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME), WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME)};
  if (frameStyle & FS_SIZEBORDER)
    return {WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER)};
  if (frameStyle & FS_BORDER)
    return {WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER), WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER)};
  return {0, 0};
}

namespace {

FrameLayout LayOutFrameControls(HWND frame, LONG cx, LONG cy) {
  const SIZEL border = FrameBorderSize(WinQueryWindowULong(frame, QWL_STYLE));
  const HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  const HWND titleBar = WinWindowFromID(frame, FID_TITLEBAR);
  const HWND minMax = WinWindowFromID(frame, FID_MINMAX);
  FrameLayout layout;
  const LONG left = border.cx, right = cx - border.cx;
  LONG top = cy - border.cy;
  if (sysMenu || titleBar || minMax) {
    const LONG height = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    const LONG bottom = top - height;
    LONG stripLeft = left, stripRight = right;
    if (sysMenu) {
      layout.sysMenu = {stripLeft, bottom, stripLeft + height, top};
      stripLeft += height;
    }
    if (minMax) {
      const auto buttons = SHORT1FROMMR(WinSendMsg(minMax, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
      const LONG width = buttons * WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON);
      layout.minMax = {stripRight - width, bottom, stripRight, top};
      stripRight -= width;
    }
    if (titleBar) layout.titleBar = {stripLeft, bottom, stripRight, top};
    top = bottom;
  }
  if (WinWindowFromID(frame, FID_MENU)) {
    const LONG height = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
    layout.menu = {left, top - height, right, top};
    top -= height;
  }
  layout.client = {left, border.cy, right, top};
  return layout;
}

}  // namespace

FrameLayout LayOutFrame(HWND frame, LONG cx, LONG cy) {
  // A frame minimized to PM's own icon is its system menu alone: a click opens the menu, a double
  // click restores the frame.
  if (win::MinimizedToOwnIcon(frame)) {
    FrameLayout icon;
    if (WinWindowFromID(frame, FID_SYSMENU)) icon.sysMenu = {0, 0, cx, cy};
    return icon;
  }
  return LayOutFrameControls(frame, cx, cy);
}

RECTL FrameInsets(HWND frame) {
  // The insets do not depend on the frame's size: lay out a frame large enough for every control.
  constexpr LONG kProbe = 10'000;
  const FrameLayout layout = LayOutFrameControls(frame, kProbe, kProbe);
  return {layout.client.xLeft, layout.client.yBottom, kProbe - layout.client.xRight, kProbe - layout.client.yTop};
}

}  // namespace pm::ctl
