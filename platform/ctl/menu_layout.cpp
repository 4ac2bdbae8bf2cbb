// The geometry of a menu: the rectangle of each item in window coordinates for an action bar or
// title-button row (left to right) and for a pull-down (top to bottom), and a pull-down's size.
#include <algorithm>

#include "ctl/menu_state.h"
#include "pm_font.h"
#include "pm_gpi.h"

namespace pm::ctl {
namespace {

constexpr LONG kPullDownBorder = 2;
constexpr LONG kBarPadding = 6;       // left and right of an action-bar item's text
constexpr LONG kAcceleratorGap = 16;  // between a pull-down label and its accelerator text
constexpr LONG kRightPadding = 12;
constexpr LONG kSeparatorHeight = 6;
constexpr LONG kLinePadding = 6;  // added to the font height for one pull-down line

SIZEL TextExtent(HWND menu, const std::string& text) {
  if (text.empty()) return {0, 0};
  const HPS hps = WinGetPS(menu);
  RECTL bounds{0, 0, 10'000, 10'000};
  WinDrawText(hps, static_cast<LONG>(text.size()), text.c_str(), &bounds, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC);
  WinReleasePS(hps);
  return {bounds.xRight - bounds.xLeft, bounds.yTop - bounds.yBottom};
}

LONG LineHeight(HWND menu) { return TextExtent(menu, "Xy").cy + kLinePadding; }

}  // namespace

bool IsMenuRow(HWND menu) { return WinQueryWindowULong(menu, QWL_STYLE) & (MS_ACTIONBAR | MS_TITLEBUTTON); }

std::string LabelOf(const std::string& text) { return text.substr(0, text.find('\t')); }

std::string AcceleratorTextOf(const std::string& text) {
  const size_t tab = text.find('\t');
  return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

std::vector<RECTL> MenuItemRects(HWND menu, const MenuState& state) {
  RECTL window{};
  WinQueryWindowRect(menu, &window);
  std::vector<RECTL> rects;
  rects.reserve(state.entries.size());
  if (IsMenuRow(menu)) {
    const bool buttons = WinQueryWindowULong(menu, QWL_STYLE) & MS_TITLEBUTTON;
    LONG x = 0;
    for (const MenuEntry& entry : state.entries) {
      const LONG width = buttons ? window.yTop : TextExtent(menu, LabelOf(entry.text)).cx + 2 * kBarPadding;
      rects.push_back({x, 0, x + width, window.yTop});
      x += width;
    }
    return rects;
  }
  const LONG line = LineHeight(menu);
  LONG top = window.yTop - kPullDownBorder;
  for (const MenuEntry& entry : state.entries) {
    const LONG height = (entry.item.afStyle & MIS_SEPARATOR) ? kSeparatorHeight : line;
    rects.push_back({kPullDownBorder, top - height, window.xRight - kPullDownBorder, top});
    top -= height;
  }
  return rects;
}

SIZEL PullDownSize(HWND menu, const MenuState& state) {
  LONG label = 0, accelerator = 0, height = 0;
  const LONG line = LineHeight(menu);
  for (const MenuEntry& entry : state.entries) {
    if (entry.item.afStyle & MIS_SEPARATOR) {
      height += kSeparatorHeight;
      continue;
    }
    height += line;
    label = std::max(label, TextExtent(menu, LabelOf(entry.text)).cx);
    accelerator = std::max(accelerator, TextExtent(menu, AcceleratorTextOf(entry.text)).cx);
  }
  const LONG width = kCheckColumn + label + (accelerator ? kAcceleratorGap + accelerator : 0) + kRightPadding;
  return {width + 2 * kPullDownBorder, height + 2 * kPullDownBorder};
}

int MenuItemAt(HWND menu, const MenuState& state, POINTL point) {
  const std::vector<RECTL> rects = MenuItemRects(menu, state);
  for (size_t i = 0; i < rects.size(); ++i) {
    const RECTL& r = rects[i];
    if (point.x >= r.xLeft && point.x < r.xRight && point.y >= r.yBottom && point.y < r.yTop)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pm::ctl
