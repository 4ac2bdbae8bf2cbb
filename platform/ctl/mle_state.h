// The state of one multi-line entry, behind QWL_USER.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "ctl/entry_field_text.h"
#include "pm_controls.h"
#include "pm_font.h"

namespace pm::ctl::edit {

struct Mle {
  EditText text{SIZE_MAX};
  bool limited = false;  // without a limit MLM_QUERYTEXTLIMIT answers -1
  ULONG format = MLFIE_CFTEXT;
  char* transfer = nullptr;  // the import/export buffer (MLM_SETIMPORTEXPORT)
  ULONG transferSize = 0;
  struct Snapshot {
    std::string text;
    size_t anchor, cursor;
  };
  std::optional<Snapshot> undo;  // the text before the last change
  std::optional<FATTRS> font;    // MLM_SETFONT; nothing: the window's font
  size_t topLine = 0;
  LONG xScroll = 0;  // pels scrolled off to the left (without word wrap)
  bool wrap = false;
  bool insertMode = true;
  bool changed = false;
  bool focused = false;
  bool cursorShown = false;
  bool dragging = false;
};

}  // namespace pm::ctl::edit
