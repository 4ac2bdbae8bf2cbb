#include "ctl/menu_state.h"

#include <cctype>

namespace pm::ctl {

MenuState* MenuStateOf(HWND menu) {
  if (!menu) return nullptr;
  return static_cast<MenuState*>(WinQueryWindowPtr(menu, QWL_USER));
}

std::optional<FoundMenuItem> FindMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
  MenuState* state = MenuStateOf(menu);
  if (!state) return std::nullopt;
  for (size_t i = 0; i < state->entries.size(); ++i)
    if (state->entries[i].item.id == id) return FoundMenuItem{menu, static_cast<int>(i), &state->entries[i]};
  if (!includeSubmenus) return std::nullopt;
  for (MenuEntry& entry : state->entries) {
    if (!entry.item.hwndSubMenu) continue;
    if (auto found = FindMenuItem(entry.item.hwndSubMenu, id, true)) return found;
  }
  return std::nullopt;
}

bool IsSelectable(const MenuEntry& entry) { return !(entry.item.afStyle & (MIS_SEPARATOR | MIS_STATIC)); }

int FindMnemonic(const MenuState& state, char character) {
  const int wanted = std::tolower(static_cast<unsigned char>(character));
  for (size_t i = 0; i < state.entries.size(); ++i) {
    const std::string& text = state.entries[i].text;
    const size_t tilde = text.find('~');
    if (tilde == std::string::npos || tilde + 1 >= text.size()) continue;
    if (std::tolower(static_cast<unsigned char>(text[tilde + 1])) == wanted && IsSelectable(state.entries[i]))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pm::ctl
