// The system clipboard as the edit controls use it: text in code page 437, through the screen backend
// (the desktop's clipboard with sdl, an in-process one when headless).
#pragma once
#include <string>

namespace pm::ctl {

void PutClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace pm::ctl
