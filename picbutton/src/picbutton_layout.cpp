// The picture button's geometry from its window size, border, edge, slot 0's image and its text:
// the rectangles of the border, edge, well, image and content, then the text's rectangles and the
// focus corners, then the colour slots.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"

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
