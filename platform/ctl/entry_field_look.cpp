#include "ctl/entry_field_look.h"

#include <algorithm>
#include <array>

#include "pm_font.h"
#include "pm_presparam.h"

namespace pm::ctl::edit {
namespace {

LONG PresColour(HWND hwnd, ULONG rgbId, ULONG indexId, LONG systemColour) {
  ULONG found = 0;
  ULONG rgb = 0;
  if (WinQueryPresParam(hwnd, rgbId, indexId, &found, sizeof rgb, &rgb, QPF_ID2COLORINDEX) == sizeof rgb) {
    return static_cast<LONG>(rgb);
  }
  return WinQuerySysColor(HWND_DESKTOP, systemColour, 0);
}

}  // namespace

EditColours EditColoursOf(HWND hwnd) {
  return {PresColour(hwnd, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWTEXT),
          PresColour(hwnd, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_ENTRYFIELD),
          PresColour(hwnd, PP_HILITEFOREGROUNDCOLOR, PP_HILITEFOREGROUNDCOLORINDEX, SYSCLR_HILITEFOREGROUND),
          PresColour(hwnd, PP_HILITEBACKGROUNDCOLOR, PP_HILITEBACKGROUNDCOLORINDEX, SYSCLR_HILITEBACKGROUND)};
}

void UseRgbColours(HPS hps) { GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr); }

void DrawSunkenMargin(HPS hps, const RECTL& rect, LONG background) {
  const auto ring = [&](const RECTL& r, LONG topLeft, LONG bottomRight) {
    const RECTL left{r.xLeft, r.yBottom, r.xLeft + 1, r.yTop};
    const RECTL top{r.xLeft, r.yTop - 1, r.xRight, r.yTop};
    const RECTL right{r.xRight - 1, r.yBottom, r.xRight, r.yTop};
    const RECTL bottom{r.xLeft, r.yBottom, r.xRight, r.yBottom + 1};
    WinFillRect(hps, &right, bottomRight);
    WinFillRect(hps, &bottom, bottomRight);
    WinFillRect(hps, &left, topLeft);
    WinFillRect(hps, &top, topLeft);
  };
  ring(rect, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0),
       WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0));
  const RECTL inner{rect.xLeft + 1, rect.yBottom + 1, rect.xRight - 1, rect.yTop - 1};
  ring(inner, WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWFRAME, 0),
       WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0));
  const RECTL gap{rect.xLeft + 2, rect.yBottom + 2, rect.xRight - 2, rect.yTop - 2};
  ring(gap, background, background);
}

std::vector<LONG> CharacterOffsets(HPS hps, std::string_view text) {
  // Text advances are the sums of the characters' advances, so each character is measured once.
  std::array<LONG, 256> advance;
  advance.fill(-1);
  std::vector<LONG> offsets(text.size() + 1, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    LONG& width = advance[static_cast<unsigned char>(text[i])];
    if (width < 0) {
      POINTL box[TXTBOX_COUNT]{};
      GpiQueryTextBox(hps, 1, text.data() + i, TXTBOX_COUNT, box);
      width = std::max<LONG>(0, box[TXTBOX_CONCAT].x);
    }
    offsets[i + 1] = offsets[i] + width;
  }
  return offsets;
}

size_t NearestBoundary(const std::vector<LONG>& offsets, LONG x) {
  const auto after = std::lower_bound(offsets.begin(), offsets.end(), x);
  if (after == offsets.begin()) return 0;
  if (after == offsets.end()) return offsets.size() - 1;
  const auto before = after - 1;
  return static_cast<size_t>((x - *before <= *after - x ? before : after) - offsets.begin());
}

FontCell FontCellOf(HPS hps) {
  FONTMETRICS metrics{};
  if (!GpiQueryFontMetrics(hps, sizeof metrics, &metrics)) return {13, 3};
  return {metrics.lMaxBaselineExt, metrics.lMaxDescender};
}

void StartCursorBlink(HWND hwnd) {
  WinStartTimer(0, hwnd, kCursorTimerId, static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE)));
}

void StopCursorBlink(HWND hwnd) { WinStopTimer(0, hwnd, kCursorTimerId); }

MRESULT NotifyOwner(HWND hwnd, USHORT code) {
  const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  if (!owner) return nullptr;
  return WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code), MPFROMHWND(hwnd));
}

}  // namespace pm::ctl::edit
