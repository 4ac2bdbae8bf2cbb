// The text's part of the layout: its drawing flags, its rectangle at rest (measured by the platform
// and kept inside the content), its rectangle while pressed, and the focus corners around it; and
// the focus corners on the image when there is no text.
#include <algorithm>
#include <cstring>

#include "picbutton_paint_parts.h"
#include "pm_font.h"
#include "pm_gpi.h"

namespace {

ULONG TextFlags(HWND hwnd, ULONG style) {
  ULONG flags = DT_MNEMONIC;
  if (style & PBS_TEXTCENTER)
    flags |= DT_CENTER;
  else if (style & PBS_TEXTRIGHT)
    flags |= DT_RIGHT;
  if (style & PBS_TEXTVCENTER)
    flags |= DT_VCENTER;
  else if (style & PBS_TEXTBOTTOM)
    flags |= DT_BOTTOM;
  if (PicButtonIsDisabled(hwnd)) flags |= DT_HALFTONE;
  return flags;
}

// The text's bounding rectangle as the platform would draw it in the content, in the window's font.
RECTL MeasureText(HWND hwnd, const PicButtonData* data) {
  RECTL rect = data->rcContent;
  rect.xLeft += 1;
  const HPS hps = WinGetPS(hwnd);
  WinDrawText(hps, static_cast<LONG>(std::strlen(data->text)), data->text, &rect, 0, 0,
              data->textFlags | DT_QUERYEXTENT);
  WinReleasePS(hps);
  return rect;
}

void ClampIntoContent(RECTL* text, const RECTL& content) {
  if (text->xLeft <= content.xLeft) text->xLeft = content.xLeft + 1;
  text->xRight = std::min(text->xRight, content.xRight);
  text->yBottom = std::max(text->yBottom, content.yBottom);
  text->yTop = std::min(text->yTop, content.yTop);
}

// The pressed text lies one pel right of and below the text at rest, both inside the content:
// where the text at rest touches the content's right or bottom side it gives way first.
void PressText(PicButtonData* data) {
  RECTL& text = data->rcText;
  const RECTL& content = data->rcContent;
  if (text.xRight == content.xRight) {
    text.xRight -= 1;
    if (content.xLeft < text.xLeft) text.xLeft -= 1;
  }
  if (text.yBottom == content.yBottom) {
    text.yBottom += 1;
    if (content.yTop > text.yTop) text.yTop += 1;
  }
  data->rcTextPressed = RECTL{text.xLeft + 1, text.yBottom - 1, text.xRight + 1, text.yTop - 1};
}

}  // namespace

void PicButtonLayoutText(HWND hwnd, PicButtonData* data, ULONG style) {
  data->textFlags = TextFlags(hwnd, style);
  data->rcText = MeasureText(hwnd, data);
  ClampIntoContent(&data->rcText, data->rcContent);
  data->rcTextPressed = data->rcText;
  if (data->edgeWidth != 0 && !(style & PBS_FRAMEDIMAGE)) PressText(data);
  data->rcTextNow = data->rcText;

  // One pel outside the text, pulled into the content.
  const RECTL& text = data->rcText;
  const RECTL& content = data->rcContent;
  data->focusTopLeft = {text.xLeft - 1, std::min(text.yTop, content.yTop - 1)};
  data->focusTopRight = {std::min(text.xRight, content.xRight - 1), data->focusTopLeft.y};
  data->focusBottomRight = {data->focusTopRight.x, std::max(text.yBottom - 1, content.yBottom)};
  data->focusBottomLeft = {data->focusTopLeft.x, data->focusBottomRight.y};
}

void PicButtonLayoutNoText(PicButtonData* data) {
  const RECTL& image = data->rcImage;
  data->rcContent = image;
  data->focusTopLeft = {image.xLeft, image.yTop};
  data->focusTopRight = {image.xRight, image.yTop};
  data->focusBottomRight = {image.xRight, image.yBottom};
  data->focusBottomLeft = {image.xLeft, image.yBottom};
}
