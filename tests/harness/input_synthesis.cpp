#include "input_synthesis.h"

#include <cstring>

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

struct VirtualKeyInfo {
  USHORT virtualKey;
  uint8_t scanCode;
  uint8_t character;  // what the key types when neither Ctrl nor Alt is down
};
constexpr VirtualKeyInfo kVirtualKeys[] = {
    {VK_ESC, 0x01, 0x1B},      {VK_BACKSPACE, 0x0E, 0x08}, {VK_TAB, 0x0F, '\t'},
    {VK_NEWLINE, 0x1C, '\r'},  {VK_SPACE, 0x39, ' '},      {VK_SHIFT, 0x2A, 0},
    {VK_CTRL, 0x1D, 0},        {VK_ALT, 0x38, 0},          {VK_HOME, 0x47, 0},
    {VK_UP, 0x48, 0},          {VK_PAGEUP, 0x49, 0},       {VK_LEFT, 0x4B, 0},
    {VK_RIGHT, 0x4D, 0},       {VK_END, 0x4F, 0},          {VK_DOWN, 0x50, 0},
    {VK_PAGEDOWN, 0x51, 0},    {VK_INSERT, 0x52, 0},       {VK_DELETE, 0x53, 0},
    {VK_F1, 0x3B, 0},          {VK_F2, 0x3C, 0},           {VK_F3, 0x3D, 0},
    {VK_F4, 0x3E, 0},          {VK_F5, 0x3F, 0},           {VK_F6, 0x40, 0},
    {VK_F7, 0x41, 0},          {VK_F8, 0x42, 0},           {VK_F9, 0x43, 0},
    {VK_F10, 0x44, 0},         {VK_F11, 0x57, 0},          {VK_F12, 0x58, 0},
};

VirtualKeyInfo FindVirtualKey(USHORT virtualKey) {
  for (const VirtualKeyInfo& info : kVirtualKeys)
    if (info.virtualKey == virtualKey) return info;
  return {virtualKey, 0, 0};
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

InputEvent Key(uint8_t scanCode, USHORT virtualKey, uint8_t character, uint8_t modifiers, bool up) {
  InputEvent event;
  event.kind = InputEvent::Kind::Key;
  event.scanCode = scanCode;
  event.virtualKey = virtualKey;
  event.character = character;
  event.modifiers = modifiers;
  event.keyUp = up;
  return event;
}

constexpr struct {
  uint8_t bit;
  USHORT virtualKey;
} kModifierKeys[] = {{screen::ModShift, VK_SHIFT}, {screen::ModCtrl, VK_CTRL}, {screen::ModAlt, VK_ALT}};

// Presses the modifier keys in `modifiers`, the key, and releases them in reverse order. The key's
// events carry the full modifier state.
void Stroke(HeadlessBackend& backend, uint8_t scanCode, USHORT virtualKey, uint8_t character,
            uint8_t modifiers) {
  uint8_t held = 0;
  for (const auto& modifier : kModifierKeys) {
    if ((modifiers & modifier.bit) == 0) continue;
    held |= modifier.bit;
    backend.Inject(Key(FindVirtualKey(modifier.virtualKey).scanCode, modifier.virtualKey, 0, held, false));
  }
  backend.Inject(Key(scanCode, virtualKey, character, held, false));
  backend.Inject(Key(scanCode, virtualKey, character, held, true));
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if ((modifiers & it->bit) == 0) continue;
    held = static_cast<uint8_t>(held & ~it->bit);
    backend.Inject(Key(FindVirtualKey(it->virtualKey).scanCode, it->virtualKey, 0, held, true));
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
    const USHORT virtualKey = VirtualKeyOfCharacter(character);
    if (virtualKey != 0) {
      InjectVirtualKey(backend, virtualKey);
      continue;
    }
    const KeyOfCharacter key = FindKey(character);
    Stroke(backend, key.scanCode, 0, static_cast<uint8_t>(character), key.shifted ? screen::ModShift : 0);
  }
}

void InjectVirtualKey(HeadlessBackend& backend, USHORT virtualKey, uint8_t modifiers) {
  const VirtualKeyInfo info = FindVirtualKey(virtualKey);
  const bool typesCharacter = (modifiers & (screen::ModCtrl | screen::ModAlt)) == 0;
  Stroke(backend, info.scanCode, virtualKey, typesCharacter ? info.character : 0, modifiers);
}

void InjectCharacterKey(HeadlessBackend& backend, char character, uint8_t modifiers) {
  const KeyOfCharacter key = FindKey(character);
  const uint8_t shift = key.shifted ? screen::ModShift : 0;
  Stroke(backend, key.scanCode, 0, static_cast<uint8_t>(character), static_cast<uint8_t>(modifiers | shift));
}

}  // namespace pm::harness
