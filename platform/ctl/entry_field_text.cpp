// Edits of an edit control's text and selection.
#include "ctl/entry_field_text.h"

#include <algorithm>

namespace pm::ctl::edit {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

EditOutcome EditText::SetText(std::string_view text) {
  const std::string_view kept = text.substr(0, std::min(text.size(), limit_));
  EditOutcome outcome{kept != text_, kept.size() < text.size(), kept.size()};
  text_.assign(kept);
  anchor_ = cursor_ = 0;
  return outcome;
}

void EditText::Select(size_t anchor, size_t cursor) {
  anchor_ = std::min(anchor, text_.size());
  cursor_ = std::min(cursor, text_.size());
}

EditOutcome EditText::Insert(std::string_view insert, bool overwrite) {
  size_t first = selectionMin();
  size_t replaced = selectionMax() - first;
  if (overwrite && replaced == 0) replaced = std::min(insert.size(), text_.size() - first);
  const size_t room = limit_ > text_.size() - replaced ? limit_ - (text_.size() - replaced) : 0;
  const std::string_view fitting = insert.substr(0, std::min(insert.size(), room));
  EditOutcome outcome{false, fitting.size() < insert.size(), fitting.size()};
  if (fitting.empty() && replaced == 0) return outcome;
  if (fitting.empty() && outcome.overflow) return outcome;  // nothing fits: the selection stays
  outcome.changed = text_.compare(first, replaced, fitting) != 0;
  text_.replace(first, replaced, fitting);
  first += fitting.size();
  anchor_ = cursor_ = first;
  return outcome;
}

EditOutcome EditText::Erase(size_t first, size_t count) {
  first = std::min(first, text_.size());
  count = std::min(count, text_.size() - first);
  text_.erase(first, count);
  anchor_ = cursor_ = first;
  return {count > 0, false, 0};
}

EditOutcome EditText::DeleteBackward() {
  if (hasSelection()) return DeleteSelection();
  if (cursor_ == 0) return {};
  return Erase(cursor_ - 1, 1);
}

EditOutcome EditText::DeleteForward() {
  if (hasSelection()) return DeleteSelection();
  return Erase(cursor_, 1);
}

size_t EditText::PreviousWordStart(size_t from) const {
  from = std::min(from, text_.size());
  while (from > 0 && IsBlank(text_[from - 1])) --from;
  while (from > 0 && !IsBlank(text_[from - 1])) --from;
  return from;
}

size_t EditText::NextWordStart(size_t from) const {
  from = std::min(from, text_.size());
  while (from < text_.size() && !IsBlank(text_[from])) ++from;
  while (from < text_.size() && IsBlank(text_[from])) ++from;
  return from;
}

}  // namespace pm::ctl::edit
