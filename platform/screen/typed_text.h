// Text that the desktop typed, as UTF-8, on its way to the queue as code page 437 characters.
// Internal to platform/screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_backend.h"

namespace pm::screen {

// The characters of `utf8` in code page 437. A character the code page lacks cannot be typed: it is
// left out and `backend` sounds the warning alarm (once for the text), so that the user knows.
std::string TypedText(std::string_view utf8, ScreenBackend& backend);

// Characters that no key of ours typed (composed or pasted by an input method): a press and a
// release of each character alone, without scan code or virtual key.
std::vector<InputEvent> CharacterKeys(std::string_view cp437);

}  // namespace pm::screen
