// The picture button's layout and drawing: what the behaviour code calls to keep the geometry current
// and to draw parts of the control outside WM_PAINT.
#pragma once
#include "gui_picbutton.h"

// Recomputes the geometry, the text flags and the colours from the window's size, style and slots.
void PicButtonLayout(HWND hwnd, PicButtonData* data);
// Sets effectiveEdge, rcImageNow and rcTextNow for the current look (pressed or at rest).
void PicButtonChooseLook(PicButtonData* data);
// Draws the whole control (WM_PAINT) into the window's presentation space.
void PicButtonPaint(HWND hwnd, HPS hps, PicButtonData* data);
// The default emphasis line and the border.
void PicButtonDrawFrame(HWND hwnd, HPS hps, PicButtonData* data);
// The current slot's image in its well; halftoned when `halftone` is set.
void PicButtonDrawImage(HWND hwnd, HPS hps, PicButtonData* data, BOOL halftone);
// The text in rcTextNow, in the foreground colour, over what is already drawn.
void PicButtonDrawText(HWND hwnd, HPS hps, PicButtonData* data);
// The focus indicator, while the control has the focus and no press is being tracked.
void PicButtonDrawFocus(HWND hwnd, HPS hps, PicButtonData* data);
// Offers a part (PBDI_*) to the owner with WM_DRAWITEM: TRUE when the owner drew it.
BOOL PicButtonOfferPart(HWND hwnd, HPS hps, const RECTL* rect, ULONG part, PicButtonData* data);
