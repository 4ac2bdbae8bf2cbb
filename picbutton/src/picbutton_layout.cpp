// The picture button's geometry from its window size, border, edge, slot 0's image and its text:
// the rectangles of the border, edge, well, image and content, then the text's rectangles and the
// focus corners, then the colour slots.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"

namespace {

// PBS_FRAMEDIMAGE: the edge (with the border's width of margin) shrinks to frame slot 0's image,
// placed by its alignment; the content keeps the rest beside it.
void FrameImage(PicButtonData* data, LONG e, LONG b) {
  const PicButtonImage& slot = data->images[0];
  const LONG w0 = slot.cx, h0 = slot.cy;
  const LONG width = w0 + 2 * e + 2 * b, height = h0 + 2 * e + 2 * b;
  RECTL& edge = data->rcEdge;
  RECTL& content = data->rcContent;
  if (slot.flags & PBI_RIGHT) {
    edge.xLeft = edge.xRight - width;
    content.xRight = edge.xLeft - data->gap.x;
  } else if (slot.flags & PBI_HCENTER) {
    edge.xLeft = (edge.xLeft + edge.xRight - w0) / 2 - e - b;
    edge.xRight = edge.xLeft + width;
  } else {
    edge.xRight = edge.xLeft + width;
    content.xLeft = edge.xRight + data->gap.x;
  }
  if (slot.flags & PBI_VCENTER) {
    edge.yBottom = (edge.yBottom + edge.yTop - h0) / 2 - e - b;
    edge.yTop = edge.yBottom + height;
  } else if (slot.flags & PBI_BOTTOM) {
    edge.yTop = edge.yBottom + height;
    content.yBottom = edge.yTop + data->gap.y;
  } else {
    edge.yBottom = edge.yTop - height;
    content.yTop = edge.yBottom - data->gap.y;
  }
}

// PBS_IMAGEBESIDETEXT: the image keeps its own size inside the well, placed by slot 0's alignment;
// the content keeps the rest beside it.
void PlaceImageBesideText(PicButtonData* data) {
  const PicButtonImage& slot = data->images[0];
  const LONG w0 = slot.cx, h0 = slot.cy;
  RECTL& image = data->rcImage;
  RECTL& content = data->rcContent;
  if (slot.flags & PBI_RIGHT) {
    image.xLeft = image.xRight - w0;
    content.xRight = image.xLeft - data->gap.x;
  } else if (slot.flags & PBI_HCENTER) {
    image.xLeft = (image.xLeft + image.xRight - w0) / 2;
    image.xRight = image.xLeft + w0;
  } else {
    image.xRight = image.xLeft + w0;
    content.xLeft = image.xRight + data->gap.x;
  }
  if (slot.flags & PBI_VCENTER) {
    image.yBottom = (image.yBottom + image.yTop - h0) / 2;
    image.yTop = image.yBottom + h0;
  } else if (slot.flags & PBI_BOTTOM) {
    image.yTop = image.yBottom + h0;
    content.yBottom = image.yTop + data->gap.y;
  } else {
    image.yBottom = image.yTop - h0;
    content.yTop = image.yBottom - data->gap.y;
  }
}

}  // namespace

bool PicButtonIsDisabled(HWND hwnd) { return (PicButtonStyle(hwnd) & WS_DISABLED) != 0; }

bool PicButtonHasText(const PicButtonData* data) { return data->text && data->text[0]; }

bool PicButtonHasImage(const PicButtonData* data) {
  return data->imageCount > 0 && GuiImageHandle(&data->images[0].image) != 0;
}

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
  if ((style & PBS_FRAMEDIMAGE) && hasImage) FrameImage(data, e, b);

  data->rcImageWell = data->rcEdge;
  PicButtonInset(&data->rcImageWell, e);
  data->rcImage = data->rcImageWell;
  if ((style & PBS_IMAGEBESIDETEXT) && hasImage) PlaceImageBesideText(data);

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
