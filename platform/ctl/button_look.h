// What the button, static and scroll-bar controls share: their colours (presentation parameter or
// system colour), 3-D bevels, the dotted focus outline, window text kept through WNDPARAMS, mnemonic
// matching and the owner notification.
#pragma once
#include <string>

#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::ctl::button_look {

// The RGB colour of a control part: the window's (or an owner's) presentation parameter ppRgb, or
// its index form ppRgb + 1, else the system colour.
LONG PartColour(HWND hwnd, ULONG ppRgb, LONG sysColour);

// Switches a presentation space to RGB colours, so that PartColour values can be drawn directly.
void UseRgbColours(HPS hps);

// A line between two inclusive points in an RGB colour.
void DrawLine(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, LONG colour);

// A 3-D bevel `width` pels wide along the inside of rect: light on the left and top, dark on the
// right and bottom (the other way round when sunken). Returns the rectangle inside the bevel.
RECTL DrawBevel(HPS hps, const RECTL& rect, LONG width, bool sunken);

// A one-pel outline along the inside of rect.
void DrawOutline(HPS hps, const RECTL& rect, LONG colour);

// The dotted focus emphasis along the inside of rect.
void DrawFocusOutline(HPS hps, const RECTL& rect, LONG colour);

RECTL Deflate(const RECTL& rect, LONG by);

// WM_SETWINDOWPARAMS / WM_QUERYWINDOWPARAMS for a control that keeps its text in `text`.
// SetTextParams answers whether the text changed hands (the control repaints then).
bool SetTextParams(std::string& text, const WNDPARAMS* params);
bool QueryTextParams(const std::string& text, WNDPARAMS* params);

// Whether `character` is the letter after the first "~" of text, compared without case.
bool MatchesMnemonic(const std::string& text, UCHAR character);

// WM_CONTROL (code << 16 | id, the window) sent to the window's owner; the answer.
MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2);

}  // namespace pm::ctl::button_look
