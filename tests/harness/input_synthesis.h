// Turning a user's gestures into the InputEvents a keyboard and mouse would give, injected into the
// headless backend: clicks, double clicks, drags, typed text and key presses. Modifier keys go down
// before and up after the key they modify, as on a real keyboard.
#pragma once
#include <string_view>

#include "pm_win.h"
#include "screen/headless_backend.h"

namespace pm::harness {

using screen::HeadlessBackend;
using screen::MouseButton;

void InjectMove(HeadlessBackend& backend, POINTL at);
void InjectClick(HeadlessBackend& backend, POINTL at, MouseButton button, uint8_t modifiers = 0);
void InjectDoubleClick(HeadlessBackend& backend, POINTL at, MouseButton button);
// Down at `from`, `steps` moves along the straight line, up at `to`.
void InjectDrag(HeadlessBackend& backend, POINTL from, POINTL to, MouseButton button, int steps = 4);

// Each byte (code page 437) as a key stroke; '\n' is the new-line key, '\t' tab, '\b' backspace.
void InjectText(HeadlessBackend& backend, std::string_view text);
// A virtual key (VK_*) with modifiers (screen::KeyModifier bits). A key that types a character
// (Enter, Tab, the space bar, ...) gives it also under Ctrl or Alt, as on the real screen.
void InjectVirtualKey(HeadlessBackend& backend, USHORT virtualKey, uint8_t modifiers = 0);
// A character key with modifiers, such as Alt+F or Ctrl+C.
void InjectCharacterKey(HeadlessBackend& backend, char character, uint8_t modifiers);

}  // namespace pm::harness
