#include "screen/sdl_keys.h"

#include <cstring>

#include "base/code_page_utf8.h"
#include "pm_win.h"

namespace pm::screen {
namespace {

// Keys that are the same whatever the modifiers: a virtual key's scan code and character are PM's.
struct VirtualKeyRow {
  SDL_Scancode key;
  uint16_t virtualKey;
};
// clang-format off
constexpr VirtualKeyRow kVirtualKeys[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESC},       {SDL_SCANCODE_BACKSPACE, VK_BACKSPACE}, {SDL_SCANCODE_RETURN, VK_NEWLINE},
    {SDL_SCANCODE_KP_ENTER, VK_ENTER},   {SDL_SCANCODE_SPACE, VK_SPACE},         {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CTRL},       {SDL_SCANCODE_RCTRL, VK_CTRL},          {SDL_SCANCODE_LALT, VK_ALT},
    {SDL_SCANCODE_RALT, VK_ALTGRAF},     {SDL_SCANCODE_CAPSLOCK, VK_CAPSLOCK},   {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCRLLOCK}, {SDL_SCANCODE_PAUSE, VK_PAUSE},      {SDL_SCANCODE_PRINTSCREEN, VK_PRINTSCRN},
    {SDL_SCANCODE_HOME, VK_HOME},        {SDL_SCANCODE_UP, VK_UP},               {SDL_SCANCODE_PAGEUP, VK_PAGEUP},
    {SDL_SCANCODE_LEFT, VK_LEFT},        {SDL_SCANCODE_RIGHT, VK_RIGHT},         {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_DOWN, VK_DOWN},        {SDL_SCANCODE_PAGEDOWN, VK_PAGEDOWN},   {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},    {SDL_SCANCODE_F1, VK_F1},               {SDL_SCANCODE_F2, VK_F2},
    {SDL_SCANCODE_F3, VK_F3},            {SDL_SCANCODE_F4, VK_F4},               {SDL_SCANCODE_F5, VK_F5},
    {SDL_SCANCODE_F6, VK_F6},            {SDL_SCANCODE_F7, VK_F7},               {SDL_SCANCODE_F8, VK_F8},
    {SDL_SCANCODE_F9, VK_F9},            {SDL_SCANCODE_F10, VK_F10},             {SDL_SCANCODE_F11, VK_F11},
    {SDL_SCANCODE_F12, VK_F12},
};
// clang-format on

// The keypad's digit keys: a digit with Num Lock on, a movement key with it off.
constexpr VirtualKeyRow kKeypad[] = {
    {SDL_SCANCODE_KP_7, VK_HOME},        {SDL_SCANCODE_KP_8, VK_UP},       {SDL_SCANCODE_KP_9, VK_PAGEUP},
    {SDL_SCANCODE_KP_4, VK_LEFT},        {SDL_SCANCODE_KP_6, VK_RIGHT},    {SDL_SCANCODE_KP_1, VK_END},
    {SDL_SCANCODE_KP_2, VK_DOWN},        {SDL_SCANCODE_KP_3, VK_PAGEDOWN}, {SDL_SCANCODE_KP_0, VK_INSERT},
    {SDL_SCANCODE_KP_PERIOD, VK_DELETE},
};

// Keys PM knows by their scan code alone (and the right Shift, whose code is its own).
struct KeyRow {
  SDL_Scancode key;
  PmKey pm;
};
constexpr KeyRow kScanCodeKeys[] = {
    {SDL_SCANCODE_RSHIFT, {0x36, VK_SHIFT, 0}},  {SDL_SCANCODE_KP_5, {0x4C, 0, 0}},
    {SDL_SCANCODE_KP_DIVIDE, {0x35, 0, 0}},      {SDL_SCANCODE_KP_MULTIPLY, {0x37, 0, 0}},
    {SDL_SCANCODE_KP_MINUS, {0x4A, 0, 0}},       {SDL_SCANCODE_KP_PLUS, {0x4E, 0, 0}},
    {SDL_SCANCODE_NONUSBACKSLASH, {0x56, 0, 0}}, {SDL_SCANCODE_NONUSHASH, {0x2B, 0, 0}},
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
    {SDL_SCANCODE_1, SDL_SCANCODE_0, 0x02},
    {SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, 0x0C},
    {SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0x1A},
    {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_GRAVE, 0x27},
    {SDL_SCANCODE_COMMA, SDL_SCANCODE_SLASH, 0x33},
};

template <typename Row, size_t count>
const Row* Find(const Row (&rows)[count], SDL_Scancode key) {
  for (const Row& row : rows)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

PmKey TranslateKey(SDL_Scancode key, bool shift, bool numLock) {
  if (key == SDL_SCANCODE_TAB) return KeyOfVirtualKey(shift ? VK_BACKTAB : VK_TAB);
  if (const VirtualKeyRow* found = Find(kVirtualKeys, key)) return KeyOfVirtualKey(found->virtualKey);
  if (const VirtualKeyRow* found = Find(kKeypad, key)) {
    const PmKey movement = KeyOfVirtualKey(found->virtualKey);
    return numLock && !shift ? PmKey{movement.scanCode, 0, 0} : movement;
  }
  if (const KeyRow* found = Find(kScanCodeKeys, key)) return found->pm;
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return {kLetters[key - SDL_SCANCODE_A], 0, 0};
  for (const CodeRange& range : kRanges)
    if (key >= range.first && key <= range.last)
      return {static_cast<uint8_t>(range.firstCode + (key - range.first)), 0, 0};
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
  return base::UnicodeToCp437(static_cast<char32_t>(key));
}

}  // namespace pm::screen
