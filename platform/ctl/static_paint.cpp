// How a WC_STATIC looks: text placed by the DT_* flags of its style (line after line with
// DT_WORDBREAK), a group box's etched frame under its title, an icon or bitmap at the top left,
// solid, halftoned or background rectangles and frames. Disabled text draws halftoned.
#include <algorithm>
#include <string_view>
#include <vector>

#include "ctl/button_look.h"
#include "ctl/static_state.h"
#include "pm_bitmap.h"
#include "pm_font.h"
#include "pm_pointer.h"
#include "pm_presparam.h"

namespace pm::ctl {
namespace {

using namespace button_look;

constexpr ULONG kTextFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_HALFTONE | DT_MNEMONIC | DT_WORDBREAK;
constexpr LONG kGroupTitleIndent = 6;

struct Look {
  HWND hwnd;
  HPS hps;
  RECTL rect;
  ULONG style;
  bool enabled;
  LONG fore;
  LONG back;
};

struct Line {
  std::string_view text;
  LONG height;
};

// The lines a word-breaking text falls into at the rectangle's width.
std::vector<Line> BreakLines(HPS hps, std::string_view text, const RECTL& rect, ULONG flags) {
  std::vector<Line> lines;
  while (!text.empty()) {
    RECTL extent = rect;
    const LONG used = WinDrawText(hps, static_cast<LONG>(text.size()), text.data(), &extent, 0, 0,
                                  (flags & ~(DT_VCENTER | DT_BOTTOM)) | DT_QUERYEXTENT);
    if (used <= 0) break;
    const size_t taken = std::min(text.size(), static_cast<size_t>(used));
    lines.push_back({text.substr(0, taken), extent.yTop - extent.yBottom});
    text.remove_prefix(taken);
    if (!text.empty() && text.front() == '\r') text.remove_prefix(1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
  return lines;
}

void PaintText(const Look& look, const std::string& text) {
  WinFillRect(look.hps, &look.rect, look.back);
  ULONG flags = look.style & kTextFlags;
  if (!look.enabled) flags |= DT_HALFTONE;
  RECTL area = look.rect;
  if (!(flags & DT_WORDBREAK)) {
    WinDrawText(look.hps, -1, text.c_str(), &area, look.fore, look.back, flags);
    return;
  }
  const std::vector<Line> lines = BreakLines(look.hps, text, area, flags);
  LONG total = 0;
  for (const Line& line : lines) total += line.height;
  const LONG spare = (area.yTop - area.yBottom) - total;
  LONG top = area.yTop;
  if (spare > 0 && (flags & DT_BOTTOM)) top -= spare;
  if (spare > 0 && (flags & DT_VCENTER)) top -= spare / 2;
  for (const Line& line : lines) {
    RECTL row{area.xLeft, top - line.height, area.xRight, top};
    WinDrawText(look.hps, static_cast<LONG>(line.text.size()), line.text.data(), &row, look.fore, look.back,
                (flags & ~(DT_VCENTER | DT_BOTTOM | DT_WORDBREAK)) | DT_TOP);
    top -= line.height;
    if (top <= area.yBottom) break;
  }
}

void PaintGroupBox(const Look& look, const std::string& text) {
  const ULONG flags = DT_LEFT | DT_TOP | DT_MNEMONIC | (look.enabled ? 0 : DT_HALFTONE);
  RECTL title{look.rect.xLeft + kGroupTitleIndent, look.rect.yBottom, look.rect.xRight, look.rect.yTop};
  WinDrawText(look.hps, -1, text.c_str(), &title, 0, 0, flags | DT_QUERYEXTENT);
  const LONG titleHeight = text.empty() ? 0 : title.yTop - title.yBottom;
  const LONG frameTop = look.rect.yTop - titleHeight / 2;
  // Above the frame nothing else draws; inside it the owner and the grouped controls do.
  const RECTL strip{look.rect.xLeft, frameTop, look.rect.xRight, look.rect.yTop};
  WinFillRect(look.hps, &strip, look.back);
  const RECTL dark{look.rect.xLeft, look.rect.yBottom + 1, look.rect.xRight - 1, frameTop};
  const RECTL light{look.rect.xLeft + 1, look.rect.yBottom, look.rect.xRight, frameTop - 1};
  DrawOutline(look.hps, dark, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
  DrawOutline(look.hps, light, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0));
  if (text.empty()) return;
  RECTL behind{title.xLeft - 1, title.yBottom, title.xRight + 1, title.yTop};
  WinFillRect(look.hps, &behind, look.back);
  WinDrawText(look.hps, -1, text.c_str(), &title, look.fore, look.back, flags);
}

void PaintImage(const Look& look, LHANDLE handle) {
  WinFillRect(look.hps, &look.rect, look.back);
  if (!handle) return;
  if (StaticKind(look.style) == SS_BITMAP) {
    BITMAPINFOHEADER header{};
    header.cbFix = sizeof header;
    if (!GpiQueryBitmapParameters(handle, &header)) return;
    const POINTL at{look.rect.xLeft, look.rect.yTop - header.cy};
    WinDrawBitmap(look.hps, handle, nullptr, &at, 0, 0, look.enabled ? DBM_NORMAL : DBM_HALFTONE);
    return;
  }
  const LONG height = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
  WinDrawPointer(look.hps, look.rect.xLeft, look.rect.yTop - height, handle, look.enabled ? DP_NORMAL : DP_HALFTONED);
}

void FillHalftone(HPS hps, const RECTL& rect, LONG colour) {
  GpiSetColor(hps, colour);
  GpiSetPattern(hps, PATSYM_HALFTONE);
  const POINTL corner{rect.xLeft, rect.yBottom};
  const POINTL opposite{rect.xRight - 1, rect.yTop - 1};
  GpiMove(hps, &corner);
  GpiBox(hps, DRO_FILL, &opposite, 0, 0);
  GpiSetPattern(hps, PATSYM_SOLID);
}

void PaintShape(const Look& look) {
  const LONG foreground = PartColour(look.hwnd, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWFRAME);
  const LONG background = PartColour(look.hwnd, PP_BACKGROUNDCOLOR, SYSCLR_WINDOW);
  switch (StaticKind(look.style)) {
    case SS_FGNDRECT: WinFillRect(look.hps, &look.rect, foreground); break;
    case SS_HALFTONERECT: FillHalftone(look.hps, look.rect, foreground); break;
    case SS_BKGNDRECT: WinFillRect(look.hps, &look.rect, background); break;
    case SS_FGNDFRAME: DrawOutline(look.hps, look.rect, foreground); break;
    case SS_HALFTONEFRAME:
      GpiSetLineType(look.hps, LINETYPE_ALTERNATE);
      DrawOutline(look.hps, look.rect, foreground);
      GpiSetLineType(look.hps, LINETYPE_SOLID);
      break;
    case SS_BKGNDFRAME: DrawOutline(look.hps, look.rect, background); break;
    default: break;
  }
}

}  // namespace

void PaintStatic(HWND hwnd, const StaticState& state) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  Look look{hwnd,
            hps,
            {},
            WinQueryWindowULong(hwnd, QWL_STYLE),
            WinIsWindowEnabled(hwnd) != FALSE,
            PartColour(hwnd, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWSTATICTEXT),
            PartColour(hwnd, PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND)};
  WinQueryWindowRect(hwnd, &look.rect);
  UseRgbColours(hps);
  switch (StaticKind(look.style)) {
    case SS_TEXT: PaintText(look, state.text); break;
    case SS_GROUPBOX: PaintGroupBox(look, state.text); break;
    case SS_ICON:
    case SS_BITMAP:
    case SS_SYSICON: PaintImage(look, state.handle); break;
    default: PaintShape(look); break;
  }
  WinEndPaint(hps);
}

}  // namespace pm::ctl
