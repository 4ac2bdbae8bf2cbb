// The size rules: the automatic size around the current image, and filling the parent's client
// area, both applied again whenever the parent's size changes.
#include "picbutton_internal.h"
#include "pm_frame.h"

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
