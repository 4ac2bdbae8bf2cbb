// The state of one entry field, behind QWL_USER, and the geometry its painting and its input share:
// the text area inside the margin and where the (scrolled, aligned) text starts.
#pragma once
#include <vector>

#include "ctl/entry_field_text.h"
#include "pm_controls.h"
#include "pm_win.h"

namespace pm::ctl::edit {

inline constexpr size_t kDefaultEntryTextLimit = 32;

struct EntryField {
  EditText text{kDefaultEntryTextLimit};
  size_t firstChar = 0;  // the first character in view
  bool insertMode = true;
  bool changed = false;  // since the last EM_QUERYCHANGED
  bool focused = false;
  bool cursorShown = false;
  bool dragging = false;
};

inline ULONG EntryStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
inline bool EntryReadOnly(HWND hwnd) { return EntryStyle(hwnd) & ES_READONLY; }
// ES_MARGIN: the margin's width, else 0.
LONG EntryMargin(HWND hwnd);
RECTL EntryTextArea(HWND hwnd);
// Where the text starts, in window coordinates: scrolled to the first character in view, aligned
// (ES_CENTER, ES_RIGHT) while the whole text fits.
LONG EntryTextOrigin(HWND hwnd, const EntryField& field, const std::vector<LONG>& offsets);

// Margin, text with the selection in hilite colours while focused, the blinking cursor, halftoned
// text while disabled.
void PaintEntryField(HWND hwnd, const EntryField& field);

}  // namespace pm::ctl::edit
