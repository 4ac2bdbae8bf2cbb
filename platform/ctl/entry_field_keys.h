// The keys both edit controls share: cursor left and right (Ctrl: by words, Shift: extending the
// selection), Backspace, Delete, Insert (insert/overwrite; Shift+Insert pastes, Ctrl+Insert copies,
// Shift+Delete cuts) and typed characters. Home, End and the vertical keys differ per control.
#pragma once
#include <string>

#include "ctl/entry_field_text.h"
#include "pm_win.h"

namespace pm::ctl::edit {

struct KeyStroke {
  USHORT flags = 0;  // KC_*
  USHORT virtualKey = 0;
  UCHAR character = 0;
  bool keyUp() const { return flags & KC_KEYUP; }
  bool shift() const { return flags & KC_SHIFT; }
  bool ctrl() const { return flags & KC_CTRL; }
  bool alt() const { return flags & KC_ALT; }
  bool isVirtual(USHORT vk) const { return (flags & KC_VIRTUALKEY) && virtualKey == vk; }
};
KeyStroke KeyStrokeOf(MPARAM mp1, MPARAM mp2);

struct KeyEffect {
  bool used = false;   // false: the key is not an editing key, it goes on to the owner
  bool moved = false;  // the cursor or the selection moved
  EditOutcome edit;
  std::string insertion;  // what a typed character or a paste tried to insert
};

// `insertMode` is toggled by Insert. A read-only text takes movement and copying only.
KeyEffect ApplyEditKey(EditText& text, const KeyStroke& key, bool readOnly, bool& insertMode);

// The clipboard operations: copy and cut the selection, paste over it.
void CopySelection(const EditText& text);
EditOutcome CutSelection(EditText& text);
// Pastes the clipboard's text over the selection; `pasted` gets the text tried.
EditOutcome Paste(EditText& text, std::string* pasted = nullptr);

}  // namespace pm::ctl::edit
