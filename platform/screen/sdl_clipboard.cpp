// The desktop's clipboard for the sdl backend: code page 437 inside, UTF-8 on the desktop.
#include <SDL2/SDL.h>

#include "base/code_page_utf8.h"
#include "screen/sdl_backend.h"

namespace pm::screen {

void SdlBackend::SetClipboardText(const std::string& text) {
  StartVideo();
  SDL_SetClipboardText(base::Cp437ToUtf8(text).c_str());
}

std::string SdlBackend::ClipboardText() const {
  // Reading the desktop's clipboard needs SDL's video; starting it changes no answer of this backend.
  const_cast<SdlBackend*>(this)->StartVideo();
  char* utf8 = SDL_GetClipboardText();  // never null; empty when the clipboard holds no text
  if (!utf8) return {};
  std::string text = base::Utf8ToCp437(utf8);
  SDL_free(utf8);
  return text;
}

}  // namespace pm::screen
