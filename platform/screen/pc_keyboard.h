// The PC keyboard as PM names its keys: scan code, virtual key and the character a key types, and
// the key events of pressing and releasing one. Every source of keys (the sdl screen, the test
// harness) builds its events here, so that all of them type alike.
#pragma once
#include <cstdint>

#include "screen/screen_backend.h"

namespace pm::screen {

struct PmKey {
  uint8_t scanCode = 0;     // PC scan code (set 1), 0: the key has none
  uint16_t virtualKey = 0;  // VK_*, 0 for a character key
  uint8_t character = 0;    // what the key types (code page 437), 0 when it types nothing
};

// The key of a virtual key with the character it types by itself (Enter, Tab, Esc, the space bar),
// also under Ctrl or Alt: PM reports the character the key would type without them. The grey keys
// of the extended keyboard share the code of the keypad key of the same meaning (the E0 prefix is
// not part of a PM scan code). A virtual key that no key has: {0, virtualKey, 0}.
PmKey KeyOfVirtualKey(uint16_t virtualKey);

// The press or (`up`) release of `key` while `modifiers` (KeyModifier bits) are held.
InputEvent KeyEvent(const PmKey& key, uint8_t modifiers, bool up);

}  // namespace pm::screen
