// How a WC_BUTTON looks: push buttons as raised 3-D bevels (sunken while pressed, a black outline
// for the default button), check boxes and radio buttons as a sunken box or circle beside their
// text, user buttons drawn by their owner (BN_PAINT). The focus is a dotted outline, disabled
// buttons draw halftoned.
#include <algorithm>

#include "ctl/button_look.h"
#include "ctl/button_state.h"
#include "pm_bitmap.h"
#include "pm_font.h"
#include "pm_pointer.h"
#include "pm_presparam.h"

namespace pm::ctl {
namespace {

using namespace button_look;

constexpr LONG kMarkSize = 12;   // the check box square and the radio circle
constexpr LONG kTextGap = 4;     // from the mark to the text
constexpr LONG kBevelWidth = 2;  // push-button bevel

struct Look {
  HWND hwnd;
  HPS hps;
  RECTL rect;
  ULONG style;
  bool enabled;
  bool focused;
  LONG fore;
};

ULONG TextFlags(const Look& look) { return DT_MNEMONIC | (look.enabled ? 0 : DT_HALFTONE); }

SIZEL ImageSize(ULONG style, LHANDLE image) {
  if (style & BS_ICON) return {WinQuerySysValue(HWND_DESKTOP, SV_CXICON), WinQuerySysValue(HWND_DESKTOP, SV_CYICON)};
  BITMAPINFOHEADER header{};
  header.cbFix = sizeof header;
  if (!GpiQueryBitmapParameters(image, &header)) return {0, 0};
  return {header.cx, header.cy};
}

void DrawImage(const Look& look, LHANDLE image, const RECTL& area) {
  const SIZEL size = ImageSize(look.style, image);
  const POINTL at{area.xLeft + (area.xRight - area.xLeft - size.cx) / 2,
                  area.yBottom + (area.yTop - area.yBottom - size.cy) / 2};
  if (look.style & BS_ICON)
    WinDrawPointer(look.hps, at.x, at.y, image, look.enabled ? DP_NORMAL : DP_HALFTONED);
  else
    WinDrawBitmap(look.hps, image, nullptr, &at, 0, 0, look.enabled ? DBM_NORMAL : DBM_HALFTONE);
}

void PaintPush(const Look& look, const ButtonState& state) {
  const LONG back = PartColour(look.hwnd, PP_BACKGROUNDCOLOR, SYSCLR_BUTTONMIDDLE);
  RECTL r = look.rect;
  if (look.style & BS_DEFAULT) {
    DrawOutline(look.hps, r, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDEFAULT, 0));
    r = Deflate(r, 1);
  }
  WinFillRect(look.hps, &r, back);
  if (!(look.style & BS_NOBORDER)) r = DrawBevel(look.hps, r, kBevelWidth, state.hilite);
  RECTL content = r;
  if (state.hilite) {  // the face moves with the press
    ++content.xLeft;
    ++content.xRight;
    --content.yBottom;
    --content.yTop;
  }
  if ((look.style & (BS_ICON | BS_BITMAP)) && state.image)
    DrawImage(look, state.image, content);
  else
    WinDrawText(look.hps, -1, state.text.c_str(), &content, look.fore, back, DT_CENTER | DT_VCENTER | TextFlags(look));
  if (look.focused) DrawFocusOutline(look.hps, Deflate(r, 1), look.fore);
}

void DrawCheckMark(HPS hps, const RECTL& inner, USHORT check, LONG fore) {
  if (check == 1) {
    const LONG x = inner.xLeft;
    const LONG y = inner.yBottom;
    for (LONG thick = 0; thick < 2; ++thick) {
      DrawLine(hps, x + 1, y + 5 + thick, x + 3, y + 2 + thick, fore);
      DrawLine(hps, x + 3, y + 2 + thick, x + 8, y + 7 + thick, fore);
    }
  } else if (check == 2) {
    GpiSetColor(hps, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
    GpiSetPattern(hps, PATSYM_HALFTONE);
    const POINTL corner{inner.xLeft, inner.yBottom};
    const POINTL opposite{inner.xRight - 1, inner.yTop - 1};
    GpiMove(hps, &corner);
    GpiBox(hps, DRO_FILL, &opposite, 0, 0);
    GpiSetPattern(hps, PATSYM_SOLID);
  }
}

void DrawRound(HPS hps, const RECTL& r, LONG control, LONG colour) {
  GpiSetColor(hps, colour);
  const POINTL corner{r.xLeft, r.yBottom};
  const POINTL opposite{r.xRight - 1, r.yTop - 1};
  GpiMove(hps, &corner);
  GpiBox(hps, control, &opposite, r.xRight - r.xLeft, r.yTop - r.yBottom);
}

void PaintMarked(const Look& look, const ButtonState& state) {
  const LONG back = PartColour(look.hwnd, PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND);
  WinFillRect(look.hps, &look.rect, back);
  const LONG height = look.rect.yTop - look.rect.yBottom;
  const LONG size = std::min(kMarkSize, height);
  const LONG bottom = look.rect.yBottom + (height - size) / 2;
  const RECTL mark{look.rect.xLeft, bottom, look.rect.xLeft + size, bottom + size};
  const LONG field = state.hilite ? WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0)
                                  : WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0);
  if (IsRadioKind(look.style)) {
    DrawRound(look.hps, mark, DRO_FILL, field);
    DrawRound(look.hps, mark, DRO_OUTLINE, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
    if (state.check) DrawRound(look.hps, Deflate(mark, 3), DRO_FILL, look.fore);
  } else {
    const RECTL inner = DrawBevel(look.hps, mark, 1, true);
    WinFillRect(look.hps, &inner, field);
    DrawCheckMark(look.hps, inner, state.check, look.fore);
  }
  RECTL text{mark.xRight + kTextGap, look.rect.yBottom, look.rect.xRight, look.rect.yTop};
  const ULONG flags = DT_LEFT | DT_VCENTER | TextFlags(look);
  WinDrawText(look.hps, -1, state.text.c_str(), &text, look.fore, back, flags);
  if (look.focused && !state.text.empty()) {
    RECTL extent = text;
    WinDrawText(look.hps, -1, state.text.c_str(), &extent, look.fore, back, flags | DT_QUERYEXTENT);
    RECTL outline{extent.xLeft - 1, extent.yBottom - 1, extent.xRight + 1, extent.yTop + 1};
    outline.xLeft = std::max(outline.xLeft, mark.xRight);
    outline.xRight = std::min(outline.xRight, look.rect.xRight);
    outline.yBottom = std::max(outline.yBottom, look.rect.yBottom);
    outline.yTop = std::min(outline.yTop, look.rect.yTop);
    DrawFocusOutline(look.hps, outline, look.fore);
  }
}

void PaintUser(const Look& look, const ButtonState& state) {
  ULONG fs = 0;
  if (state.hilite) fs |= BDS_HILITED;
  if (!look.enabled) fs |= BDS_DISABLED;
  if (look.style & BS_DEFAULT) fs |= BDS_DEFAULT;
  USERBUTTON user{look.hwnd, look.hps, fs, fs};
  NotifyOwner(look.hwnd, BN_PAINT, MPFROMP(&user));
}

}  // namespace

void PaintButton(HWND hwnd, const ButtonState& state) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  if (!hps) return;
  Look look{hwnd,
            hps,
            {},
            WinQueryWindowULong(hwnd, QWL_STYLE),
            WinIsWindowEnabled(hwnd) != FALSE,
            WinQueryFocus(HWND_DESKTOP) == hwnd,
            PartColour(hwnd, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT)};
  WinQueryWindowRect(hwnd, &look.rect);
  UseRgbColours(hps);
  if (ButtonKind(look.style) == BS_USERBUTTON)
    PaintUser(look, state);
  else if (ButtonKind(look.style) == BS_PUSHBUTTON)
    PaintPush(look, state);
  else
    PaintMarked(look, state);
  WinEndPaint(hps);
}

}  // namespace pm::ctl
