#include "screen/pc_keyboard.h"

#include "pm_win.h"

namespace pm::screen {
namespace {

constexpr PmKey kVirtualKeys[] = {
    {0x01, VK_ESC, 0x1B},     {0x0E, VK_BACKSPACE, 0x08}, {0x0F, VK_TAB, '\t'},  {0x0F, VK_BACKTAB, '\t'},
    {0x1C, VK_NEWLINE, '\r'}, {0x1C, VK_ENTER, '\r'},     {0x39, VK_SPACE, ' '}, {0x2A, VK_SHIFT, 0},
    {0x1D, VK_CTRL, 0},       {0x38, VK_ALT, 0},          {0x38, VK_ALTGRAF, 0}, {0x3A, VK_CAPSLOCK, 0},
    {0x45, VK_NUMLOCK, 0},    {0x46, VK_SCRLLOCK, 0},     {0x45, VK_PAUSE, 0},   {0x37, VK_PRINTSCRN, 0},
    {0x47, VK_HOME, 0},       {0x48, VK_UP, 0},           {0x49, VK_PAGEUP, 0},  {0x4B, VK_LEFT, 0},
    {0x4D, VK_RIGHT, 0},      {0x4F, VK_END, 0},          {0x50, VK_DOWN, 0},    {0x51, VK_PAGEDOWN, 0},
    {0x52, VK_INSERT, 0},     {0x53, VK_DELETE, 0},       {0x57, VK_F11, 0},     {0x58, VK_F12, 0},
};

}  // namespace

PmKey KeyOfVirtualKey(uint16_t virtualKey) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F10)
    return {static_cast<uint8_t>(0x3B + (virtualKey - VK_F1)), virtualKey, 0};
  for (const PmKey& key : kVirtualKeys)
    if (key.virtualKey == virtualKey) return key;
  return {0, virtualKey, 0};
}

InputEvent KeyEvent(const PmKey& key, uint8_t modifiers, bool up) {
  InputEvent event;
  event.kind = InputEvent::Kind::Key;
  event.scanCode = key.scanCode;
  event.virtualKey = key.virtualKey;
  event.character = key.character;
  event.modifiers = modifiers;
  event.keyUp = up;
  return event;
}

}  // namespace pm::screen
