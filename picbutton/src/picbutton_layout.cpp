// The picture button's layout: the geometry of border, edge, well, image, text and focus corners
// from the window's size, the data and the text; the colour slots; and the size rules.
#include <algorithm>
#include <cstring>

#include "gui_color.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_font.h"
#include "pm_frame.h"
#include "pm_gpi.h"
#include "pm_presparam.h"

// Rectangle helpers.
namespace {

void PicButtonInset(RECTL* rect, LONG by) {
  rect->xLeft += by;
  rect->yBottom += by;
  rect->xRight -= by;
  rect->yTop -= by;
}

LONG PicButtonEdgeSize(const PicButtonData* data) { return data->edgeWidth < 0 ? -data->edgeWidth : data->edgeWidth; }

}  // namespace

// The eight colour slots, each from the window's presentation parameter pair (its own or an
// owner's) or else its system colour.
namespace {

struct ColourSource {
  ULONG rgb, index;
  LONG system;
};

// By PICBUTTON_COLOUR_* slot.
constexpr ColourSource kColourSources[8] = {
    {PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWTEXT},
    {PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_BUTTONMIDDLE},
    {PP_DISABLEDBACKGROUNDCOLOR, PP_DISABLEDBACKGROUNDCOLORINDEX, SYSCLR_BUTTONDARK},
    {PP_HILITEBACKGROUNDCOLOR, PP_HILITEBACKGROUNDCOLORINDEX, SYSCLR_BUTTONLIGHT},
    {PP_ACTIVECOLOR, PP_ACTIVECOLORINDEX, SYSCLR_BUTTONDEFAULT},
    {PP_BORDERCOLOR, PP_BORDERCOLORINDEX, SYSCLR_BUTTONDARK},
    {PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND},
    {PP_ACTIVECOLOR, PP_ACTIVECOLORINDEX, SYSCLR_BUTTONDEFAULT},
};

void PicButtonReadColours(HWND hwnd, PicButtonData* data) {
  for (int slot = 0; slot < 8; ++slot) {
    const ColourSource& source = kColourSources[slot];
    data->colours[slot] = static_cast<ULONG>(GuiQueryPresColor(hwnd, source.rgb, source.index, source.system));
  }
}

}  // namespace

// The text's part of the layout: its drawing flags, its rectangle at rest (measured by the platform
// and kept inside the content), its rectangle while pressed, and the focus corners around it; and
// the focus corners on the image when there is no text.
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

}  // namespace

// The picture button's geometry from its window size, border, edge, slot 0's image and its text:
// the rectangles of the border, edge, well, image and content, then the text's rectangles and the
// focus corners, then the colour slots.
namespace {

// Shrinks `box` to slot 0's image with `margin` pels round it, placed by the slot's alignment (right
// before centred horizontally, centred before bottom vertically); the content keeps what lies beside
// it, a gap away. With PBS_FRAMEDIMAGE the box is the edge (the margin: edge and border widths), with
// PBS_IMAGEBESIDETEXT the image rectangle inside the well (no margin).
void PlaceImage(PicButtonData* data, RECTL* box, LONG margin) {
  const PicButtonImage& slot = data->images[0];
  const LONG width = slot.cx + 2 * margin, height = slot.cy + 2 * margin;
  RECTL& content = data->rcContent;
  if (slot.flags & PBI_RIGHT) {
    box->xLeft = box->xRight - width;
    content.xRight = box->xLeft - data->gap.x;
  } else if (slot.flags & PBI_HCENTER) {
    box->xLeft = (box->xLeft + box->xRight - slot.cx) / 2 - margin;
    box->xRight = box->xLeft + width;
  } else {
    box->xRight = box->xLeft + width;
    content.xLeft = box->xRight + data->gap.x;
  }
  if (slot.flags & PBI_VCENTER) {
    box->yBottom = (box->yBottom + box->yTop - slot.cy) / 2 - margin;
    box->yTop = box->yBottom + height;
  } else if (slot.flags & PBI_BOTTOM) {
    box->yTop = box->yBottom + height;
    content.yBottom = box->yTop + data->gap.y;
  } else {
    box->yBottom = box->yTop - height;
    content.yTop = box->yBottom - data->gap.y;
  }
}

}  // namespace

bool PicButtonIsDisabled(HWND hwnd) { return (PicButtonStyle(hwnd) & WS_DISABLED) != 0; }

bool PicButtonHasText(const PicButtonData* data) { return data->text && data->text[0]; }

namespace {

// Slot 0 exists and its image has a system handle.
bool PicButtonHasImage(const PicButtonData* data) {
  return data->imageCount > 0 && GuiImageHandle(&data->images[0].image) != 0;
}

}  // namespace

void PicButtonLayout(HWND hwnd, PicButtonData* data) {
  const ULONG style = PicButtonStyle(hwnd);
  const LONG e = PicButtonEdgeSize(data), b = data->borderWidth;
  const bool hasImage = PicButtonHasImage(data);

  WinQueryWindowRect(hwnd, &data->rcWindow);
  data->rcBorder = data->rcWindow;
  if (PicButtonIsPushButton(data)) PicButtonInset(&data->rcBorder, 1);  // the emphasis line's ring
  data->rcEdge = data->rcBorder;
  PicButtonInset(&data->rcEdge, b);
  data->rcContent = data->rcEdge;
  PicButtonInset(&data->rcContent, e);
  if ((style & PBS_FRAMEDIMAGE) && hasImage) PlaceImage(data, &data->rcEdge, e + b);

  data->rcImageWell = data->rcEdge;
  PicButtonInset(&data->rcImageWell, e);
  data->rcImage = data->rcImageWell;
  if ((style & PBS_IMAGEBESIDETEXT) && hasImage) PlaceImage(data, &data->rcImage, 0);

  data->rcImagePressed = data->rcImageNow = data->rcImage;
  if (!(style & PBS_AUTOSIZE) && data->edgeWidth != 0) {
    data->rcImagePressed.xLeft += 1;
    data->rcImagePressed.xRight += 1;
    data->rcImagePressed.yBottom -= 1;
    data->rcImagePressed.yTop -= 1;
  }

  if (PicButtonHasText(data))
    PicButtonLayoutText(hwnd, data, style);
  else
    PicButtonLayoutNoText(data);
  data->rcFocus = RECTL{data->focusTopLeft.x, data->focusBottomLeft.y, data->focusTopRight.x, data->focusTopLeft.y};
  PicButtonReadColours(hwnd, data);
}

// The size rules: the automatic size around the current image, and filling the parent's client
// area, both applied again whenever the parent's size changes.
void PicButtonAdjustSize(HWND hwnd, PicButtonData* data, SWP* swp) {
  if (!swp || !(swp->fl & SWP_SIZE) || !(PicButtonStyle(hwnd) & PBS_AUTOSIZE)) return;
  if (data->currentImage < 0 || data->currentImage >= data->imageCount) return;
  const PicButtonImage& slot = data->images[data->currentImage];
  if (!GuiImageHandle(&slot.image)) return;
  const LONG edge = data->edgeWidth < 0 ? -data->edgeWidth : data->edgeWidth;
  // Push buttons keep one more pixel each side for the default emphasis line.
  const LONG frame = 2 * data->borderWidth + 2 * edge + (PicButtonIsPushButton(data) ? 2 : 0);
  swp->cx = slot.cx + frame;
  swp->cy = slot.cy + frame;
}

void PicButtonParentResized(HWND hwnd) {
  const ULONG style = PicButtonStyle(hwnd);
  if (style & PBS_FILLPARENT) {
    const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    RECTL rect{};
    WinQueryWindowRect(parent, &rect);
    WinCalcFrameRect(parent, &rect, TRUE);
    WinSetWindowPos(hwnd, 0, rect.xLeft, rect.yBottom, rect.xRight - rect.xLeft, rect.yTop - rect.yBottom,
                    SWP_MOVE | SWP_SIZE);
  } else if (style & PBS_AUTOSIZE) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    WinSetWindowPos(hwnd, 0, swp.x, swp.y, swp.cx, swp.cy, SWP_MOVE | SWP_SIZE);
  }
}
