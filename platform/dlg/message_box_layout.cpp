// Message box layout, in dialog units turned into pixels: the text wraps at about 45 characters,
// the icon stands to its left, the buttons are centred in a row below, each at least 40 units wide.
#include "dlg/message_box_layout.h"

#include <algorithm>
#include <cstring>

#include "dlg/dialog_units.h"

namespace pm::dlg {
namespace {

LONG Dx(LONG units) { return DialogUnitsToPixels({units, 0}).x; }
LONG Dy(LONG units) { return DialogUnitsToPixels({0, units}).y; }

constexpr LONG kMarginX = 8, kMarginY = 6, kWrapChars = 45;
constexpr LONG kButtonMinWidth = 40, kButtonHeight = 14, kButtonGap = 6, kButtonPadding = 12, kTextGap = 8;

struct TextSize {
  LONG width = 0;
  LONG height = 0;
};

// Breaks the text into lines as WinDrawText with DT_WORDBREAK does, one line per call.
TextSize MeasureWrapped(HPS hps, const char* text, LONG wrapWidth) {
  FONTMETRICS metrics{};
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  const LONG lineHeight = metrics.lMaxBaselineExt > 0 ? metrics.lMaxBaselineExt : Dy(8);
  TextSize size;
  const LONG length = static_cast<LONG>(std::strlen(text));
  for (LONG at = 0; at < length;) {
    RECTL r{0, 0, wrapWidth, lineHeight};
    const LONG consumed =
        WinDrawText(hps, length - at, text + at, &r, 0, 0, DT_QUERYEXTENT | DT_WORDBREAK | DT_LEFT | DT_TOP);
    size.width = std::max(size.width, r.xRight - r.xLeft);
    size.height += lineHeight;
    at += std::max<LONG>(consumed, 1);
  }
  return size;
}

LONG LabelWidth(HPS hps, const char* label) {
  RECTL r{0, 0, 10000, 100};
  WinDrawText(hps, -1, label, &r, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC | DT_LEFT | DT_TOP);
  return r.xRight - r.xLeft;
}

}  // namespace

MessageBoxLayout LayOutMessageBox(HPS hps, const char* text, bool withIcon,
                                  const std::vector<MessageBoxButton>& buttons) {
  const TextSize textSize = MeasureWrapped(hps, text, Dx(4 * kWrapChars));
  const SIZEL icon = withIcon
                         ? SIZEL{WinQuerySysValue(HWND_DESKTOP, SV_CXICON), WinQuerySysValue(HWND_DESKTOP, SV_CYICON)}
                         : SIZEL{0, 0};
  const LONG iconGap = withIcon ? Dx(kTextGap) : 0;

  std::vector<LONG> widths;
  LONG rowWidth = 0;
  for (const MessageBoxButton& button : buttons) {
    widths.push_back(std::max(Dx(kButtonMinWidth), LabelWidth(hps, button.text) + Dx(kButtonPadding)));
    rowWidth += widths.back() + (widths.size() > 1 ? Dx(kButtonGap) : 0);
  }
  const LONG contentWidth = std::max(icon.cx + iconGap + textSize.width, rowWidth);
  const LONG upperHeight = std::max(icon.cy, textSize.height);
  const LONG clientWidth = contentWidth + 2 * Dx(kMarginX);
  const LONG clientHeight = 2 * Dy(kMarginY) + upperHeight + Dy(kTextGap) + Dy(kButtonHeight);
  const LONG borderX = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
  const LONG borderY = WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME);

  MessageBoxLayout layout;
  layout.frame = {clientWidth + 2 * borderX,
                  clientHeight + 2 * borderY + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR)};
  const LONG left = borderX + Dx(kMarginX);
  const LONG bottom = borderY + Dy(kMarginY);
  const LONG top = bottom + Dy(kButtonHeight) + Dy(kTextGap) + upperHeight;
  if (withIcon) layout.icon = {left, top - icon.cy, left + icon.cx, top};
  const LONG textLeft = left + icon.cx + iconGap;
  layout.text = {textLeft, top - textSize.height, textLeft + textSize.width, top};
  LONG x = borderX + (clientWidth - rowWidth) / 2;
  for (const LONG width : widths) {
    layout.buttons.push_back({x, bottom, x + width, bottom + Dy(kButtonHeight)});
    x += width + Dx(kButtonGap);
  }
  return layout;
}

}  // namespace pm::dlg
