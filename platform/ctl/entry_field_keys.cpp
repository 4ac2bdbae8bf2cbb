#include "ctl/entry_field_keys.h"

#include "ctl/clipboard.h"

namespace pm::ctl::edit {

KeyStroke KeyStrokeOf(MPARAM mp1, MPARAM mp2) { return {SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), CHAR1FROMMP(mp2)}; }

void CopySelection(const EditText& text) {
  if (text.hasSelection()) PutClipboardText(text.selectedText());
}

EditOutcome CutSelection(EditText& text) {
  if (!text.hasSelection()) return {};
  CopySelection(text);
  return text.DeleteSelection();
}

EditOutcome Paste(EditText& text, std::string* pasted) {
  const std::string clipboard = ClipboardText();
  if (pasted) *pasted = clipboard;
  if (clipboard.empty()) return {};
  return text.Insert(clipboard);
}

KeyEffect ApplyEditKey(EditText& text, const KeyStroke& key, bool readOnly, bool& insertMode) {
  KeyEffect effect;
  if (key.keyUp() || key.alt()) return effect;
  const auto move = [&](size_t to) {
    text.MoveCursor(to, key.shift());
    effect.used = effect.moved = true;
    return effect;
  };
  const auto edit = [&](EditOutcome outcome) {
    effect.used = true;
    effect.edit = outcome;
    return effect;
  };
  if (key.isVirtual(VK_LEFT)) {
    if (!key.shift() && text.hasSelection() && !key.ctrl()) return move(text.selectionMin());
    if (key.ctrl()) return move(text.PreviousWordStart(text.cursor()));
    return move(text.cursor() > 0 ? text.cursor() - 1 : 0);
  }
  if (key.isVirtual(VK_RIGHT)) {
    if (!key.shift() && text.hasSelection() && !key.ctrl()) return move(text.selectionMax());
    if (key.ctrl()) return move(text.NextWordStart(text.cursor()));
    return move(text.cursor() + 1);
  }
  if (key.isVirtual(VK_INSERT)) {
    if (key.ctrl()) {
      CopySelection(text);
      return edit({});
    }
    if (key.shift()) return edit(readOnly ? EditOutcome{} : Paste(text, &effect.insertion));
    insertMode = !insertMode;
    return edit({});
  }
  if (key.isVirtual(VK_DELETE)) {
    if (readOnly) return edit({});
    return edit(key.shift() ? CutSelection(text) : text.DeleteForward());
  }
  if (key.isVirtual(VK_BACKSPACE)) return edit(readOnly ? EditOutcome{} : text.DeleteBackward());
  if ((key.flags & KC_CHAR) && !key.ctrl() && key.character >= 0x20) {
    if (readOnly) return edit({});
    effect.insertion.assign(1, static_cast<char>(key.character));
    return edit(text.Insert(effect.insertion, !insertMode));
  }
  return effect;
}

}  // namespace pm::ctl::edit
