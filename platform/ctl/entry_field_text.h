// The text of an edit control (entry field or multi-line entry) with its selection: an anchor where
// the selection began and a cursor where it ends, both character offsets. The limit caps the length;
// edits report whether the text changed and whether something did not fit.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pm::ctl::edit {

struct EditOutcome {
  bool changed = false;
  bool overflow = false;  // part of the insertion was cut off by the limit
  size_t inserted = 0;    // characters of the insertion that went in
};

class EditText {
 public:
  explicit EditText(size_t limit) : limit_(limit) {}

  const std::string& text() const { return text_; }
  size_t size() const { return text_.size(); }
  size_t limit() const { return limit_; }
  size_t anchor() const { return anchor_; }
  size_t cursor() const { return cursor_; }
  size_t selectionMin() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
  size_t selectionMax() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  std::string selectedText() const { return text_.substr(selectionMin(), selectionMax() - selectionMin()); }

  // A new limit keeps the text already there.
  void SetLimit(size_t limit) { limit_ = limit; }
  // Replaces the whole text (cut to the limit); the cursor goes to the start.
  EditOutcome SetText(std::string_view text);

  // Both ends are clamped to the text.
  void Select(size_t anchor, size_t cursor);
  // Moves the cursor; with `extend` the anchor stays, so the selection grows or shrinks.
  void MoveCursor(size_t to, bool extend) { Select(extend ? anchor_ : to, to); }

  // Replaces the selection with `insert`. In overwrite mode without a selection the characters after
  // the cursor are replaced instead. What does not fit the limit is left out.
  EditOutcome Insert(std::string_view insert, bool overwrite = false);
  // Deletes `count` characters from `first` (clamped); the cursor goes to `first`.
  EditOutcome Erase(size_t first, size_t count);
  EditOutcome DeleteSelection() { return Erase(selectionMin(), selectionMax() - selectionMin()); }
  // Backspace and Delete: the selection if there is one, else one character before / after the cursor.
  EditOutcome DeleteBackward();
  EditOutcome DeleteForward();

  // Word movement (Ctrl+Left / Ctrl+Right): the start of this or the previous word, the start of the next.
  size_t PreviousWordStart(size_t from) const;
  size_t NextWordStart(size_t from) const;

 private:
  std::string text_;
  size_t limit_;
  size_t anchor_ = 0;
  size_t cursor_ = 0;
};

}  // namespace pm::ctl::edit
