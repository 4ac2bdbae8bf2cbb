#include "screen/sdl_keys.h"

#include <cstring>

#include "pm_win.h"
#include "screen/sdl_codepage.h"

namespace pm::screen {
namespace {

struct KeyRow {
  SDL_Scancode key;
  PmKey pm;
};

// Keys that are the same whatever the modifiers. The grey keys of the extended keyboard share their
// set 1 code with the keypad key of the same meaning (the E0 prefix is not part of a PM scan code).
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_ESCAPE, {0x01, VK_ESC, 0x1B}},       {SDL_SCANCODE_BACKSPACE, {0x0E, VK_BACKSPACE, 0x08}},
    {SDL_SCANCODE_RETURN, {0x1C, VK_NEWLINE, '\r'}},   {SDL_SCANCODE_KP_ENTER, {0x1C, VK_ENTER, '\r'}},
    {SDL_SCANCODE_SPACE, {0x39, VK_SPACE, ' '}},       {SDL_SCANCODE_LSHIFT, {0x2A, VK_SHIFT, 0}},
    {SDL_SCANCODE_RSHIFT, {0x36, VK_SHIFT, 0}},        {SDL_SCANCODE_LCTRL, {0x1D, VK_CTRL, 0}},
    {SDL_SCANCODE_RCTRL, {0x1D, VK_CTRL, 0}},          {SDL_SCANCODE_LALT, {0x38, VK_ALT, 0}},
    {SDL_SCANCODE_RALT, {0x38, VK_ALTGRAF, 0}},        {SDL_SCANCODE_CAPSLOCK, {0x3A, VK_CAPSLOCK, 0}},
    {SDL_SCANCODE_NUMLOCKCLEAR, {0x45, VK_NUMLOCK, 0}}, {SDL_SCANCODE_SCROLLLOCK, {0x46, VK_SCRLLOCK, 0}},
    {SDL_SCANCODE_PAUSE, {0x45, VK_PAUSE, 0}},         {SDL_SCANCODE_PRINTSCREEN, {0x37, VK_PRINTSCRN, 0}},
    {SDL_SCANCODE_HOME, {0x47, VK_HOME, 0}},           {SDL_SCANCODE_UP, {0x48, VK_UP, 0}},
    {SDL_SCANCODE_PAGEUP, {0x49, VK_PAGEUP, 0}},       {SDL_SCANCODE_LEFT, {0x4B, VK_LEFT, 0}},
    {SDL_SCANCODE_RIGHT, {0x4D, VK_RIGHT, 0}},         {SDL_SCANCODE_END, {0x4F, VK_END, 0}},
    {SDL_SCANCODE_DOWN, {0x50, VK_DOWN, 0}},           {SDL_SCANCODE_PAGEDOWN, {0x51, VK_PAGEDOWN, 0}},
    {SDL_SCANCODE_INSERT, {0x52, VK_INSERT, 0}},       {SDL_SCANCODE_DELETE, {0x53, VK_DELETE, 0}},
    {SDL_SCANCODE_F11, {0x57, VK_F11, 0}},             {SDL_SCANCODE_F12, {0x58, VK_F12, 0}},
    {SDL_SCANCODE_KP_DIVIDE, {0x35, 0, 0}},            {SDL_SCANCODE_KP_MULTIPLY, {0x37, 0, 0}},
    {SDL_SCANCODE_KP_MINUS, {0x4A, 0, 0}},             {SDL_SCANCODE_KP_PLUS, {0x4E, 0, 0}},
    {SDL_SCANCODE_NONUSBACKSLASH, {0x56, 0, 0}},       {SDL_SCANCODE_NONUSHASH, {0x2B, 0, 0}},
};

// The keypad's digit keys: a digit with Num Lock on, a movement key with it off.
constexpr KeyRow kKeypad[] = {
    {SDL_SCANCODE_KP_7, {0x47, VK_HOME, 0}},   {SDL_SCANCODE_KP_8, {0x48, VK_UP, 0}},
    {SDL_SCANCODE_KP_9, {0x49, VK_PAGEUP, 0}}, {SDL_SCANCODE_KP_4, {0x4B, VK_LEFT, 0}},
    {SDL_SCANCODE_KP_5, {0x4C, 0, 0}},         {SDL_SCANCODE_KP_6, {0x4D, VK_RIGHT, 0}},
    {SDL_SCANCODE_KP_1, {0x4F, VK_END, 0}},    {SDL_SCANCODE_KP_2, {0x50, VK_DOWN, 0}},
    {SDL_SCANCODE_KP_3, {0x51, VK_PAGEDOWN, 0}}, {SDL_SCANCODE_KP_0, {0x52, VK_INSERT, 0}},
    {SDL_SCANCODE_KP_PERIOD, {0x53, VK_DELETE, 0}},
};

// Set 1 codes of the letters A to Z, and of the character keys from 1 to / in SDL's order.
constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                  0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
struct CodeRange {
  SDL_Scancode first;
  SDL_Scancode last;
  uint8_t firstCode;
};
constexpr CodeRange kRanges[] = {
    {SDL_SCANCODE_1, SDL_SCANCODE_0, 0x02},           {SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, 0x0C},
    {SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0x1A}, {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_GRAVE, 0x27}, {SDL_SCANCODE_COMMA, SDL_SCANCODE_SLASH, 0x33},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F10, 0x3B},
};

const PmKey* Find(const KeyRow* rows, size_t count, SDL_Scancode key) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].key == key) return &rows[i].pm;
  return nullptr;
}

}  // namespace

PmKey TranslateKey(SDL_Scancode key, bool shift, bool numLock) {
  if (key == SDL_SCANCODE_TAB) return {0x0F, static_cast<uint16_t>(shift ? VK_BACKTAB : VK_TAB), '\t'};
  if (const PmKey* found = Find(kKeys, std::size(kKeys), key)) return *found;
  if (const PmKey* found = Find(kKeypad, std::size(kKeypad), key))
    return numLock && !shift ? PmKey{found->scanCode, 0, 0} : *found;
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return {kLetters[key - SDL_SCANCODE_A], 0, 0};
  for (const CodeRange& range : kRanges) {
    if (key < range.first || key > range.last) continue;
    const auto code = static_cast<uint8_t>(range.firstCode + (key - range.first));
    if (range.first == SDL_SCANCODE_F1) return {code, static_cast<uint16_t>(VK_F1 + (key - range.first)), 0};
    return {code, 0, 0};
  }
  return {};
}

uint8_t CharacterOfKey(SDL_Keycode key, bool shift) {
  if (key >= 'a' && key <= 'z') return static_cast<uint8_t>(shift ? key - 'a' + 'A' : key);
  if (key >= 0x20 && key < 0x7F) {
    static constexpr char kPlain[] = "1234567890-=[];'`\\,./";
    static constexpr char kShifted[] = "!@#$%^&*()_+{}:\"~|<>?";
    const char* at = shift ? std::strchr(kPlain, static_cast<char>(key)) : nullptr;
    return static_cast<uint8_t>(at ? kShifted[at - kPlain] : key);
  }
  if (key < 0x20 || (key & SDLK_SCANCODE_MASK)) return 0;
  return UnicodeToCp437(static_cast<char32_t>(key));
}

}  // namespace pm::screen
