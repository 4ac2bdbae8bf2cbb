#include "input_synthesis.h"

#include <cstring>

#include "screen/pc_keyboard.h"

namespace pm::harness {
namespace {

using screen::InputEvent;

// PC scan codes (set 1) of the keys of a US keyboard, for the characters they give unshifted and
// shifted. Keys that are not listed get scan code 0 ("unknown").
struct KeyRow {
  uint8_t firstScanCode;
  const char* plain;
  const char* shifted;
};
constexpr KeyRow kKeyRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

struct KeyOfCharacter {
  uint8_t scanCode = 0;
  bool shifted = false;
};

KeyOfCharacter FindKey(char character) {
  for (const KeyRow& row : kKeyRows) {
    if (const char* at = std::strchr(row.plain, character); at != nullptr && character != '\0')
      return {static_cast<uint8_t>(row.firstScanCode + (at - row.plain)), false};
    if (const char* at = std::strchr(row.shifted, character); at != nullptr && character != '\0')
      return {static_cast<uint8_t>(row.firstScanCode + (at - row.shifted)), true};
  }
  return {};
}

// The virtual key a typed character stands for, 0 for an ordinary character key.
USHORT VirtualKeyOfCharacter(char character) {
  switch (character) {
    case ' ': return VK_SPACE;
    case '\n':
    case '\r': return VK_NEWLINE;
    case '\t': return VK_TAB;
    case '\b': return VK_BACKSPACE;
    case 0x1B: return VK_ESC;
    default: return 0;
  }
}

constexpr struct {
  uint8_t bit;
  USHORT virtualKey;
} kModifierKeys[] = {{screen::ModShift, VK_SHIFT}, {screen::ModCtrl, VK_CTRL}, {screen::ModAlt, VK_ALT}};

// Presses the modifier keys in `modifiers`, the key, and releases them in reverse order. The key's
// events carry the full modifier state.
void Stroke(HeadlessBackend& backend, const screen::PmKey& key, uint8_t modifiers) {
  uint8_t held = 0;
  for (const auto& modifier : kModifierKeys) {
    if ((modifiers & modifier.bit) == 0) continue;
    held |= modifier.bit;
    backend.Inject(screen::KeyEvent(screen::KeyOfVirtualKey(modifier.virtualKey), held, false));
  }
  backend.Inject(screen::KeyEvent(key, held, false));
  backend.Inject(screen::KeyEvent(key, held, true));
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if ((modifiers & it->bit) == 0) continue;
    held = static_cast<uint8_t>(held & ~it->bit);
    backend.Inject(screen::KeyEvent(screen::KeyOfVirtualKey(it->virtualKey), held, true));
  }
}

InputEvent Mouse(InputEvent::Kind kind, POINTL at, MouseButton button, uint8_t modifiers) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  event.button = button;
  event.modifiers = modifiers;
  return event;
}

}  // namespace

void InjectMove(HeadlessBackend& backend, POINTL at) {
  backend.Inject(Mouse(InputEvent::Kind::MouseMove, at, MouseButton::Left, 0));
}

void InjectClick(HeadlessBackend& backend, POINTL at, MouseButton button, uint8_t modifiers) {
  backend.Inject(Mouse(InputEvent::Kind::MouseMove, at, button, modifiers));
  backend.Inject(Mouse(InputEvent::Kind::ButtonDown, at, button, modifiers));
  backend.Inject(Mouse(InputEvent::Kind::ButtonUp, at, button, modifiers));
}

// No time passes between the two clicks, so they fall within any double-click time.
void InjectDoubleClick(HeadlessBackend& backend, POINTL at, MouseButton button) {
  InjectClick(backend, at, button);
  backend.Inject(Mouse(InputEvent::Kind::ButtonDown, at, button, 0));
  backend.Inject(Mouse(InputEvent::Kind::ButtonUp, at, button, 0));
}

void InjectDrag(HeadlessBackend& backend, POINTL from, POINTL to, MouseButton button, int steps) {
  backend.Inject(Mouse(InputEvent::Kind::MouseMove, from, button, 0));
  backend.Inject(Mouse(InputEvent::Kind::ButtonDown, from, button, 0));
  for (int step = 1; step <= steps; ++step) {
    const POINTL at{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
    backend.Inject(Mouse(InputEvent::Kind::MouseMove, at, button, 0));
  }
  backend.Inject(Mouse(InputEvent::Kind::ButtonUp, to, button, 0));
}

void InjectText(HeadlessBackend& backend, std::string_view text) {
  for (const char character : text) {
    if (const USHORT virtualKey = VirtualKeyOfCharacter(character))
      InjectVirtualKey(backend, virtualKey);
    else
      InjectCharacterKey(backend, character, 0);
  }
}

void InjectVirtualKey(HeadlessBackend& backend, USHORT virtualKey, uint8_t modifiers) {
  Stroke(backend, screen::KeyOfVirtualKey(virtualKey), modifiers);
}

void InjectCharacterKey(HeadlessBackend& backend, char character, uint8_t modifiers) {
  const KeyOfCharacter key = FindKey(character);
  const uint8_t shift = key.shifted ? screen::ModShift : 0;
  Stroke(backend, {key.scanCode, 0, static_cast<uint8_t>(character)}, static_cast<uint8_t>(modifiers | shift));
}

}  // namespace pm::harness
