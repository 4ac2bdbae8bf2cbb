#include "targets.h"

#include "window_tree.h"

namespace pm::harness {
namespace {

std::optional<POINTL> MapToScreen(HWND hwnd, POINTL point) {
  if (WinMapWindowPoints(hwnd, HWND_DESKTOP, &point, 1) == FALSE) return std::nullopt;
  return point;
}

std::optional<POINTL> Centre(HWND hwnd) {
  RECTL rect{};
  if (hwnd == 0 || WinQueryWindowRect(hwnd, &rect) == FALSE) return std::nullopt;
  return MapToScreen(hwnd, {(rect.xLeft + rect.xRight) / 2, (rect.yBottom + rect.yTop) / 2});
}

std::string Name(HWND hwnd) { return "window " + std::to_string(hwnd); }

}  // namespace

Target CentreOf(HWND hwnd) {
  return {"the centre of " + Name(hwnd), [hwnd] { return Centre(hwnd); }};
}

Target PointIn(HWND hwnd, POINTL windowPoint) {
  return {"(" + std::to_string(windowPoint.x) + "," + std::to_string(windowPoint.y) + ") in " + Name(hwnd),
          [hwnd, windowPoint] { return MapToScreen(hwnd, windowPoint); }};
}

Target WindowWithText(const std::string& text) {
  return {"the visible window \"" + text + "\"", [text] { return Centre(FindVisibleWindowWithText(text)); }};
}

Target ScreenPoint(POINTL at) {
  return {"screen (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")",
          [at] { return std::optional<POINTL>(at); }};
}

}  // namespace pm::harness
