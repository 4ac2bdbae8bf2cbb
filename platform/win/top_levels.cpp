#include "win/top_levels.h"

#include "win/switch_list.h"
#include "win/window_access.h"

namespace pm::win {

void TopLevelsChanged() {
  if (PlatformState* state = Current()) state->topLevelsChanged = true;
}

void FlushTopLevels() {
  PlatformState* state = Current();
  if (!state || !state->topLevelsChanged) return;
  state->topLevelsChanged = false;
  std::vector<screen::TopLevelWindow> list;
  Window* desktop = Lookup(state->desktop);
  for (HWND h = desktop->topChild; h;) {
    Window* w = Lookup(h);
    if (!w) break;
    if (w->style & WS_VISIBLE) {
      const std::string* switchTitle = SwitchTitleOf(h);  // a switch entry names the window
      list.push_back({h, RECTL{w->x, w->y, w->x + w->cx, w->y + w->cy}, switchTitle ? *switchTitle : w->text,
                      h == state->active});
    }
    h = w->below;
  }
  state->backend->SetTopLevelWindows(list);
}

screen::Surface& SurfaceOf(HWND topLevel) {
  PlatformState& state = *Current();
  screen::Surface& surface = state.surfaces[topLevel];
  if (const Window* w = Lookup(topLevel); w && (surface.width() != w->cx || surface.height() != w->cy))
    surface.Resize(w->cx, w->cy);
  return surface;
}

void DropSurface(HWND topLevel) {
  if (PlatformState* state = Current()) state->surfaces.erase(topLevel);
}

}  // namespace pm::win
