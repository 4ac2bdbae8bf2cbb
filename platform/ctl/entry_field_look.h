// What the two edit controls share of their look: colours from presentation parameters or system
// colours, the sunken margin, and text measurement in the window's font.
#pragma once
#include <string_view>
#include <vector>

#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::ctl::edit {

// Width of the sunken margin: a two-pel bevel and one pel of field colour.
inline constexpr LONG kEditMarginWidth = 3;
// The timer that blinks the cursor of a focused edit control.
inline constexpr ULONG kCursorTimerId = 0xFFFF;

struct EditColours {
  LONG foreground;
  LONG background;
  LONG hiliteForeground;
  LONG hiliteBackground;
};
// RGB colours of `hwnd` (presentation parameters first, then the system colours).
EditColours EditColoursOf(HWND hwnd);

// Switches `hps` to RGB colours.
void UseRgbColours(HPS hps);

// The two-pel sunken bevel inside `rect` and the pel of `background` inside it.
void DrawSunkenMargin(HPS hps, const RECTL& rect, LONG background);

// Offsets from the text's start of every character boundary: result[i] is where character i begins,
// result[text.size()] the advance of the whole text.
std::vector<LONG> CharacterOffsets(HPS hps, std::string_view text);
// The boundary nearest to `x` (same origin as the offsets).
size_t NearestBoundary(const std::vector<LONG>& offsets, LONG x);

// The selected font's cell: height (maximum baseline extent) and descender.
struct FontCell {
  LONG height;
  LONG descender;
};
FontCell FontCellOf(HPS hps);

// Starts or stops the blinking cursor.
void StartCursorBlink(HWND hwnd);
void StopCursorBlink(HWND hwnd);

// WM_CONTROL to the owner: code in the high, id in the low 16 bits; the control's handle in mp2.
MRESULT NotifyOwner(HWND hwnd, USHORT code);

}  // namespace pm::ctl::edit
