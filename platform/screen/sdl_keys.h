// The desktop's keys as PM sees them: SDL scan codes (USB usage ids) to PC scan codes (set 1), PM
// virtual keys and, for the keys that type a fixed character, that character.
#pragma once
#include <SDL2/SDL_keyboard.h>

#include <cstdint>

#include "screen/pc_keyboard.h"

namespace pm::screen {

// `numLock`: the numeric keypad types digits (character keys) instead of moving (virtual keys).
PmKey TranslateKey(SDL_Scancode scanCode, bool shift, bool numLock);

// The code page 437 character of a character key under Ctrl or Alt, where the desktop sends no text:
// the key's own character, shifted as on a US keyboard when `shift` is held. 0 when it has none.
uint8_t CharacterOfKey(SDL_Keycode key, bool shift);

}  // namespace pm::screen
