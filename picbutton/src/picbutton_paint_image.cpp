// The current slot's image in its well: composed in a surface of the well's size (its background
// pattern, then the image by kind: once, tiled or stretched, scrolled by the offsets) and copied to
// the well in one block transfer, which cuts off whatever lies outside the well.
#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "picbutton_paint_parts.h"
#include "pm_bitmap.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

namespace {

enum class ImageKind { Pointer, Bitmap, None };

ImageKind KindOf(const GuiImage* image) {
  switch (GuiImageKind(image)) {
    case GUI_IMAGE_ICON:
    case GUI_IMAGE_POINTER:
    case GUI_IMAGE_SYSTEM_ICON: return ImageKind::Pointer;
    case GUI_IMAGE_BITMAP:
    case GUI_IMAGE_SYSTEM_BITMAP: return ImageKind::Bitmap;
    default: return ImageKind::None;
  }
}

void FillBackground(HPS hps, const PicButtonData* data, const PicButtonSurface& surface) {
  const SHORT pattern = PicButtonWellPatternIndex(data);
  if (pattern != 0) {
    GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FOREGROUND]));
    GpiSetBackColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]));
  } else {
    GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]));
  }
  GpiSetPattern(hps, PicButtonPattern(pattern));
  GpiSetBackMix(hps, BM_OVERPAINT);
  const POINTL origin{0, 0}, corner{surface.cx, surface.cy};
  GpiMove(hps, &origin);
  GpiBox(hps, DRO_FILL, &corner, 0, 0);
}

// Where a single image of the slot's size goes in `r` by the slot's alignment and the offsets.
POINTL SinglePosition(const PicButtonData* data, const PicButtonImage& slot, const RECTL& r) {
  POINTL at{};
  if (slot.flags & PBI_HCENTER)
    at.x = r.xLeft + data->xOffset + (r.xRight - r.xLeft - slot.cx) / 2;
  else if (slot.flags & PBI_RIGHT)
    at.x = r.xRight + data->xOffset - slot.cx;
  else
    at.x = r.xLeft - data->xOffset;
  if (slot.flags & PBI_VCENTER)
    at.y = r.yBottom + data->yOffset + (r.yTop - r.yBottom - slot.cy) / 2;
  else if (slot.flags & PBI_BOTTOM)
    at.y = r.yBottom - data->yOffset;
  else
    at.y = r.yTop + data->yOffset - slot.cy;
  return at;
}

// Calls draw(at) for every tile's lower-left corner over `r`, starting the offsets left and below.
template <typename Draw>
void ForEachTile(const PicButtonData* data, const PicButtonImage& slot, const RECTL& r, Draw&& draw) {
  if (slot.cx <= 0 || slot.cy <= 0) return;
  for (LONG x = r.xLeft - data->xOffset; x < r.xRight; x += slot.cx)
    for (LONG y = r.yBottom - data->yOffset; y < r.yTop; y += slot.cy) draw(POINTL{x, y});
}

void DrawPointer(HPS hps, const PicButtonData* data, const PicButtonImage& slot, const RECTL& r, bool halftone) {
  const HPOINTER pointer = GuiImageHandle(&slot.image);
  const ULONG flags = slot.drawFlags | (halftone ? DP_HALFTONED : 0);
  auto draw = [&](POINTL at) { WinDrawPointer(hps, at.x, at.y, pointer, flags); };
  if (slot.flags & PBI_TILE)
    ForEachTile(data, slot, r, draw);
  else
    draw(SinglePosition(data, slot, r));
}

void DrawBitmap(HPS hps, const PicButtonData* data, const PicButtonImage& slot, const RECTL& r, bool halftone) {
  const HBITMAP bitmap = GuiImageHandle(&slot.image);
  const ULONG flags = slot.drawFlags | (halftone ? DBM_HALFTONE : 0);
  const RECTL whole{0, 0, slot.cx, slot.cy};
  // Drawn at a point, DBM_STRETCH would make the platform read the point as a rectangle: a slot
  // that asks to tile and to stretch tiles.
  auto draw = [&](POINTL at) { WinDrawBitmap(hps, bitmap, &whole, &at, 0, 0, flags & ~DBM_STRETCH); };
  if (slot.flags & PBI_TILE)
    ForEachTile(data, slot, r, draw);
  else if (slot.flags & PBI_STRETCH)
    WinDrawBitmap(hps, bitmap, &whole, reinterpret_cast<const POINTL*>(&r), 0, 0, flags);
  else
    draw(SinglePosition(data, slot, r));
}

}  // namespace

void PicButtonDrawImage(HWND hwnd, HPS hps, PicButtonData* data, BOOL halftone) {
  const RECTL& well = data->rcImageWell;
  PicButtonSurface surface;
  if (!PicButtonMakeSurface(hwnd, well, &surface)) return;
  const LONG saved = GpiSavePS(surface.ps);
  GpiCreateLogColorTable(surface.ps, 0, LCOLF_RGB, 0, 0, nullptr);
  FillBackground(surface.ps, data, surface);

  const RECTL r{data->rcImageNow.xLeft - well.xLeft, data->rcImageNow.yBottom - well.yBottom,
                data->rcImageNow.xRight - well.xLeft, data->rcImageNow.yTop - well.yBottom};
  const PicButtonImage& slot = data->images[data->currentImage];
  if (GuiImageHandle(&slot.image)) {
    switch (KindOf(&slot.image)) {
      case ImageKind::Pointer: DrawPointer(surface.ps, data, slot, r, halftone); break;
      case ImageKind::Bitmap: DrawBitmap(surface.ps, data, slot, r, halftone); break;
      case ImageKind::None: break;
    }
  }
  PicButtonCopySurface(hps, surface, well);
  GpiRestorePS(surface.ps, saved);
  PicButtonDisposeSurface(&surface);
}
