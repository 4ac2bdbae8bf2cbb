// What the picture button's layout and paint files share, and the paint parts: the off-screen
// surface, the disabled look, the table entries of the data's indexes, and the 3-D edge.
#pragma once
#include "gui_picbutton.h"

bool PicButtonIsDisabled(HWND hwnd);
// An empty text counts as none.
bool PicButtonHasText(const PicButtonData* data);

// A bitmap in the device's own format, selected into a micro PS in pels on a memory device
// context. Its pel (0, 0) stands for the lower-left corner of the rectangle it was made for.
struct PicButtonSurface {
  HDC dc;
  HPS ps;
  HBITMAP bitmap;
  LONG cx, cy;
};
// Makes the surface for `rect`; false, with nothing left behind, when any step fails.
bool PicButtonMakeSurface(HWND hwnd, const RECTL& rect, PicButtonSurface* surface);
void PicButtonDisposeSurface(PicButtonSurface* surface);
// The whole surface to `rect` of `target` in one block transfer.
void PicButtonCopySurface(HPS target, const PicButtonSurface& surface, const RECTL& rect);

// Line type and area pattern of the disabled look (alternate, halftone) or the enabled one (solid).
void PicButtonSetEnabledLook(HPS hps, bool disabled);
// The border's line type and the well's pattern index; an index outside its table counts as the
// default index (a solid line; a plain fill in the face colour), so no table is read past its end.
LONG PicButtonBorderLineType(const PicButtonData* data);
SHORT PicButtonWellPatternIndex(const PicButtonData* data);

// The 3-D edge on rcEdge, |effectiveEdge| pels wide, filled in the PS's current pattern.
void PicButtonDrawEdge(HPS hps, const PicButtonData* data);
