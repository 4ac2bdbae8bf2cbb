// A GuiString owned for a test's scope: made from a text (nullptr: the missing value) or filled by an
// operation, released at the end of the scope.
#pragma once
#include <optional>
#include <string>

#include "gui_string.h"

class ScopedText {
 public:
  ScopedText() { GuiStrInit(&value_); }
  explicit ScopedText(const char* text) {
    GuiStrInit(&value_);
    if (text) GuiStrFromText(&value_, text);
  }
  ScopedText(const ScopedText&) = delete;
  ScopedText& operator=(const ScopedText&) = delete;
  ~ScopedText() { GuiStrDestroy(&value_, GUI_DESTROY_TEXT); }

  GuiString* get() { return &value_; }
  // The text, or nullopt for the missing value.
  std::optional<std::string> text() const {
    const char* chars = GuiStrText(&value_);
    return chars ? std::optional<std::string>(chars) : std::nullopt;
  }

 private:
  GuiString value_;
};
