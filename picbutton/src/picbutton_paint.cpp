// The picture button's painting: the off-screen surface it composes in, its look (pressed or at rest,
// enabled or disabled), owner drawing, the 3-D edge, the emphasis line and border, the image, the
// text, the focus indicator, and WM_PAINT, which puts them together.
#include <cstring>

#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_bitmap.h"
#include "pm_controls.h"
#include "pm_dev.h"
#include "pm_font.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

// The off-screen surface a paint or an image drawing composes in before one block transfer copies
// it to its target, so the window never shows a half-drawn control.
namespace {

// A bitmap in the device's own format, selected into a micro PS in pels on a memory device
// context. Its pel (0, 0) stands for the lower-left corner of the rectangle it was made for.
struct PicButtonSurface {
  HDC dc;
  HPS ps;
  HBITMAP bitmap;
  LONG cx, cy;
};

void PicButtonDisposeSurface(PicButtonSurface* surface) {
  if (surface->bitmap) {
    GpiSetBitmap(surface->ps, 0);
    GpiDeleteBitmap(surface->bitmap);
  }
  if (surface->ps) {
    GpiAssociate(surface->ps, 0);
    GpiDestroyPS(surface->ps);
  }
  if (surface->dc) DevCloseDC(surface->dc);
  *surface = PicButtonSurface{};
}

// Makes the surface for `rect`; false, with nothing left behind, when any step fails.
bool PicButtonMakeSurface(HWND hwnd, const RECTL& rect, PicButtonSurface* surface) {
  *surface = PicButtonSurface{};
  surface->cx = rect.xRight - rect.xLeft;
  surface->cy = rect.yTop - rect.yBottom;
  if (surface->cx <= 0 || surface->cy <= 0) return false;
  const HAB hab = WinQueryAnchorBlock(hwnd);
  surface->dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, 0);
  if (!surface->dc) return false;
  SIZEL size{surface->cx, surface->cy};
  surface->ps = GpiCreatePS(hab, surface->dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  LONG format[2] = {};
  if (surface->ps && GpiQueryDeviceBitmapFormats(surface->ps, 2, format)) {
    BITMAPINFOHEADER2 header{};
    header.cbFix = sizeof header;
    header.cx = static_cast<ULONG>(surface->cx);
    header.cy = static_cast<ULONG>(surface->cy);
    header.cPlanes = static_cast<USHORT>(format[0]);
    header.cBitCount = static_cast<USHORT>(format[1]);
    surface->bitmap = GpiCreateBitmap(surface->ps, &header, 0, nullptr, nullptr);
  }
  if (surface->bitmap && GpiSetBitmap(surface->ps, surface->bitmap) != HBM_ERROR) return true;
  if (surface->bitmap) GpiDeleteBitmap(surface->bitmap);
  surface->bitmap = 0;
  PicButtonDisposeSurface(surface);
  return false;
}

// The whole surface to `rect` of `target` in one block transfer.
void PicButtonCopySurface(HPS target, const PicButtonSurface& surface, const RECTL& rect) {
  const POINTL points[3] = {{rect.xLeft, rect.yBottom}, {rect.xRight, rect.yTop}, {0, 0}};
  GpiBitBlt(target, surface.ps, 3, points, ROP_SRCCOPY, BBO_IGNORE);
}

}  // namespace

// Which look the control has now: pressed or at rest (the edge's sign and the image and text
// rectangles), enabled or disabled (line type and pattern), and the border's line type and the
// well's pattern from the data's table indexes.
namespace {

constexpr SHORT kDefaultLineTypeIndex = 1;  // solid
constexpr SHORT kDefaultPatternIndex = 0;   // solid, in the face colour

}  // namespace

void PicButtonChooseLook(PicButtonData* data) {
  const bool checked = (data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON) && data->checkState != 0;
  const bool pressed = checked || (data->buttonState & PBST_DOWN);
  data->effectiveEdge = static_cast<SHORT>(pressed ? -data->edgeWidth : data->edgeWidth);
  data->rcImageNow = pressed ? data->rcImagePressed : data->rcImage;
  data->rcTextNow = pressed ? data->rcTextPressed : data->rcText;
}

namespace {

// Line type and area pattern of the disabled look (alternate, halftone) or the enabled one (solid).
void PicButtonSetEnabledLook(HPS hps, bool disabled) {
  GpiSetLineType(hps, disabled ? LINETYPE_ALTERNATE : LINETYPE_SOLID);
  GpiSetPattern(hps, disabled ? PATSYM_HALFTONE : PATSYM_SOLID);
}

// The border's line type and the well's pattern index; an index outside its table counts as the
// default index (a solid line; a plain fill in the face colour), so no table is read past its end.
LONG PicButtonBorderLineType(const PicButtonData* data) {
  const LONG lineType = PicButtonLineType(data->lineTypeIndex);
  return lineType >= 0 ? lineType : PicButtonLineType(kDefaultLineTypeIndex);
}

SHORT PicButtonWellPatternIndex(const PicButtonData* data) {
  return PicButtonPattern(data->patternIndex) >= 0 ? data->patternIndex : kDefaultPatternIndex;
}

}  // namespace

// Owner drawing: with PBS_OWNERDRAW each part is first offered to the owner with WM_DRAWITEM; the
// control leaves out what the owner says it drew.
BOOL PicButtonOfferPart(HWND hwnd, HPS hps, const RECTL* rect, ULONG part, PicButtonData* data) {
  if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & PBS_OWNERDRAW)) return FALSE;
  OWNERITEM item{};
  item.hwnd = hwnd;
  item.hps = hps;
  item.fsState = static_cast<ULONG>(data->currentImage);
  item.fsAttribute = (data->buttonState & (PBST_UP | PBST_PRESS)) ? 1 : 0;
  item.rclItem = *rect;
  item.idItem = static_cast<LONG>(part);
  const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  const MRESULT drawn = WinSendMsg(owner, WM_DRAWITEM, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROMP(&item));
  return LONGFROMMR(drawn) ? TRUE : FALSE;
}

// The 3-D edge: four mitred quadrilaterals around rcEdge, each filled as a closed path with its
// boundary. Raised (effectiveEdge > 0) the right and bottom sides take the shadow colour and the
// left and top the highlight; sunken the other way round.
namespace {

void FillQuadrilateral(HPS hps, const POINTL (&corners)[4]) {
  GpiBeginPath(hps, 1);
  GpiMove(hps, &corners[3]);
  GpiPolyLine(hps, 4, corners);
  GpiEndPath(hps);
  GpiFillPath(hps, 1, FPATH_ALTERNATE);
}

// The 3-D edge on rcEdge, |effectiveEdge| pels wide, filled in the PS's current pattern.
void PicButtonDrawEdge(HPS hps, const PicButtonData* data) {
  const LONG width = data->effectiveEdge < 0 ? -data->effectiveEdge : data->effectiveEdge;
  if (width == 0) return;
  const RECTL& r = data->rcEdge;
  const LONG x0 = r.xLeft, y0 = r.yBottom, x1 = r.xRight - 1, y1 = r.yTop - 1, k = width - 1;
  const bool raised = data->effectiveEdge > 0;
  const LONG shadow = static_cast<LONG>(data->colours[raised ? PICBUTTON_COLOUR_SHADOW : PICBUTTON_COLOUR_HIGHLIGHT]);
  const LONG highlight =
      static_cast<LONG>(data->colours[raised ? PICBUTTON_COLOUR_HIGHLIGHT : PICBUTTON_COLOUR_SHADOW]);

  GpiSetColor(hps, shadow);
  FillQuadrilateral(hps, {{x1, y1}, {x1, y0}, {x1 - k, y0 + k}, {x1 - k, y1 - k}});  // right
  FillQuadrilateral(hps, {{x1, y0}, {x0, y0}, {x0 + k, y0 + k}, {x1 - k, y0 + k}});  // bottom
  GpiSetColor(hps, highlight);
  FillQuadrilateral(hps, {{x0, y0}, {x0, y1}, {x0 + k, y1 - k}, {x0 + k, y0 + k}});  // left
  FillQuadrilateral(hps, {{x0, y1}, {x1, y1}, {x1 - k, y1 - k}, {x0 + k, y1 - k}});  // top
}

}  // namespace

// The default emphasis line (push buttons) and the border, drawn as rings of one-pel lines: the
// border first as a solid underlay in the face colour, so that the gaps of a broken line type
// show the face rather than the window behind it.
namespace {

void Line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  const POINTL from{x0, y0}, to{x1, y1};
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

// `count` rings inwards from the sides of `rect`, each line drawn from its first point on (the
// line type's dashes start there); the outer ring leaves its corner pels out when asked.
void DrawRings(HPS hps, const RECTL& rect, LONG count, bool outerCorners) {
  const LONG x0 = rect.xLeft, y0 = rect.yBottom, x1 = rect.xRight - 1, y1 = rect.yTop - 1;
  for (LONG i = 0; i < count; ++i) {
    if (i == 0 && !outerCorners) {
      Line(hps, x0 + 1, y1, x1 - 1, y1);
      Line(hps, x1, y1 - 1, x1, y0 + 1);
      Line(hps, x1 - 1, y0, x0 + 1, y0);
      Line(hps, x0, y0 + 1, x0, y1 - 1);
      continue;
    }
    Line(hps, x0, y1 - i, x1, y1 - i);
    Line(hps, x1 - i, y1, x1 - i, y0);
    Line(hps, x1, y0 + i, x0, y0 + i);
    Line(hps, x0 + i, y0, x0 + i, y1);
  }
}

}  // namespace

void PicButtonDrawFrame(HWND hwnd, HPS hps, PicButtonData* data) {
  const LONG saved = GpiSavePS(hps);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const ULONG style = PicButtonStyle(hwnd);
  const bool disabled = PicButtonIsDisabled(hwnd);
  const bool isDefault = PicButtonIsPushButton(data) && (style & PBS_DEFAULT);

  if (PicButtonIsPushButton(data)) {
    PicButtonSetEnabledLook(hps, disabled);
    GpiSetColor(hps,
                static_cast<LONG>(data->colours[isDefault ? PICBUTTON_COLOUR_DEFAULT : PICBUTTON_COLOUR_BACKGROUND]));
    if (!PicButtonOfferPart(hwnd, hps, &data->rcWindow, PBDI_EMPHASIS, data))
      DrawRings(hps, data->rcWindow, 1, !isDefault);
  }
  if (data->borderWidth != 0) {
    const LONG face = static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]);
    GpiSetColor(hps, face);
    GpiSetBackColor(hps, face);
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    DrawRings(hps, data->rcBorder, data->borderWidth, true);
    if (!disabled) GpiSetLineType(hps, PicButtonBorderLineType(data));
    GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_BORDER]));
    if (!PicButtonOfferPart(hwnd, hps, &data->rcBorder, PBDI_BORDER, data))
      DrawRings(hps, data->rcBorder, data->borderWidth, isDefault);
  }
  GpiRestorePS(hps, saved);
}

// The current slot's image in its well: composed in a surface of the well's size (its background
// pattern, then the image by kind: once, tiled or stretched, scrolled by the offsets) and copied to
// the well in one block transfer, which cuts off whatever lies outside the well.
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

// The text, drawn on the window over what the paint composed, in the foreground colour with the
// layout's flags ("~" marks the mnemonic; halftoned while disabled).
void PicButtonDrawText(HWND, HPS hps, PicButtonData* data) {
  if (!PicButtonHasText(data)) return;
  GpiSetBackMix(hps, BM_LEAVEALONE);
  WinDrawText(hps, static_cast<LONG>(std::strlen(data->text)), data->text, &data->rcTextNow,
              static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FOREGROUND]), 0, data->textFlags);
}

// The focus indicator: a dotted outline on the focus corners. Its left and bottom sides are always
// drawn; the top and right sides only where the layout did not pull them onto the content's
// boundary, so an indicator around an image shows as its left and bottom sides.
namespace {

void Side(HPS hps, const POINTL& from, const POINTL& to) {
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

}  // namespace

void PicButtonDrawFocus(HWND hwnd, HPS hps, PicButtonData* data) {
  if (!data->hasFocus || (data->buttonState & PBST_TRACKING)) return;
  GpiSetBackColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FACE]));
  GpiSetLineType(hps, LINETYPE_ALTERNATE);
  GpiSetColor(hps, static_cast<LONG>(data->colours[PICBUTTON_COLOUR_FOCUS]));
  if (PicButtonOfferPart(hwnd, hps, &data->rcFocus, PBDI_FOCUS, data)) return;
  const POINTL& p1 = data->focusTopLeft;
  const POINTL& p2 = data->focusTopRight;
  const POINTL& p3 = data->focusBottomRight;
  const POINTL& p4 = data->focusBottomLeft;
  Side(hps, p4, p1);
  if (p1.y < data->rcContent.yTop - 1) Side(hps, p1, p2);
  if (p2.x < data->rcContent.xRight - 1) Side(hps, p2, p3);
  Side(hps, p3, p4);
}

// WM_PAINT: everything but the text and the focus indicator is composed in an off-screen bitmap of
// the window's size (background, emphasis line and border, 3-D edge, text area, image) and copied
// to the window in one block transfer; the text and the focus indicator follow on the window.
namespace {

void FillBox(HPS hps, const RECTL& rect, ULONG colour) {
  const POINTL from{rect.xLeft, rect.yBottom}, to{rect.xRight - 1, rect.yTop - 1};
  GpiSetColor(hps, static_cast<LONG>(colour));
  GpiMove(hps, &from);
  GpiBox(hps, DRO_FILL, &to, 0, 0);
}

void Compose(HWND hwnd, HPS hps, PicButtonData* data, ULONG style, bool disabled) {
  GpiSetBackMix(hps, BM_OVERPAINT);
  FillBox(hps, data->rcWindow, data->colours[PICBUTTON_COLOUR_BACKGROUND]);
  PicButtonSetEnabledLook(hps, disabled);
  PicButtonDrawFrame(hwnd, hps, data);
  if (data->edgeWidth != 0) {
    PicButtonSetEnabledLook(hps, disabled);
    GpiSetLineWidth(hps, LINEWIDTH_DEFAULT);
    if (!PicButtonOfferPart(hwnd, hps, &data->rcEdge, PBDI_EDGE, data)) PicButtonDrawEdge(hps, data);
  }
  if ((style & (PBS_IMAGEBESIDETEXT | PBS_FRAMEDIMAGE)) &&
      !PicButtonOfferPart(hwnd, hps, &data->rcContent, PBDI_TEXTAREA, data)) {
    const int area = (style & PBS_FRAMEDIMAGE) ? PICBUTTON_COLOUR_BACKGROUND : PICBUTTON_COLOUR_FACE;
    FillBox(hps, data->rcContent, data->colours[area]);
  }
  if (!PicButtonOfferPart(hwnd, hps, &data->rcImageNow, PBDI_IMAGE, data))
    PicButtonDrawImage(hwnd, hps, data, disabled && !(style & PBS_DISABLEDIMAGE));
}

}  // namespace

void PicButtonPaint(HWND hwnd, HPS hps, PicButtonData* data) {
  PicButtonSurface surface;
  if (!PicButtonMakeSurface(hwnd, data->rcWindow, &surface)) return;
  const ULONG style = PicButtonStyle(hwnd);
  const bool disabled = PicButtonIsDisabled(hwnd);
  const LONG savedWindow = GpiSavePS(hps);
  const LONG savedSurface = GpiSavePS(surface.ps);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  GpiCreateLogColorTable(surface.ps, 0, LCOLF_RGB, 0, 0, nullptr);

  Compose(hwnd, surface.ps, data, style, disabled);
  PicButtonCopySurface(hps, surface, data->rcWindow);

  if (PicButtonHasText(data)) {
    GpiSetLineType(hps, LINETYPE_SOLID);
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    if (!PicButtonOfferPart(hwnd, hps, &data->rcTextNow, PBDI_TEXT, data)) PicButtonDrawText(hwnd, hps, data);
  }
  PicButtonDrawFocus(hwnd, hps, data);

  GpiRestorePS(hps, savedWindow);
  GpiRestorePS(surface.ps, savedSurface);
  PicButtonDisposeSurface(&surface);
}
