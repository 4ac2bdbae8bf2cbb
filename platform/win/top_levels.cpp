#include "win/top_levels.h"

#include "win/extensions.h"
#include "win/switch_list.h"
#include "win/window_access.h"

namespace pm::win {
namespace {

// The other top-level window a top-level window belongs to through its owner, 0 for none.
HWND OwningTopLevel(const Window& w) {
  const HWND top = w.owner ? TopLevelOf(w.owner) : 0;
  return top == w.handle ? 0 : top;
}

bool IsMenu(const Window& w) { return w.windowClass && w.windowClass->name == WC_MENU; }

// A dialog that belongs to no other window is the program's main window: a normal one.
screen::TopLevelWindow Describe(const Window& w, const std::string& title, bool active) {
  screen::TopLevelWindow d{w.handle, RECTL{w.x, w.y, w.x + w.cx, w.y + w.cy}, title, active};
  const HWND owner = OwningTopLevel(w);
  if (IsMenu(w))
    d.kind = screen::TopLevelKind::Menu;
  else if ((w.frameFlags & FF_DIALOGBOX) && owner)
    d.kind = screen::TopLevelKind::Dialog;
  if (d.kind != screen::TopLevelKind::Normal) d.owner = owner;
  TopLevelIcon(w.handle, d.icon);
  d.minimizable = w.canMinimize;
  d.iconified = (w.style & WS_MINIMIZED) && DesktopIconifies(w);
  return d;
}

}  // namespace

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
      list.push_back(Describe(*w, switchTitle ? *switchTitle : w->text, h == state->active));
    }
    h = w->below;
  }
  state->backend->SetTopLevelWindows(list);
}

bool DesktopIconifies(const Window& w) {
  const PlatformState* state = Current();
  return state && IsRootWindow(w.parent) && state->backend->DesktopIconifies();
}

bool MinimizedToOwnIcon(HWND window) {
  const Window* w = Lookup(window);
  return w && (w->style & WS_MINIMIZED) && !DesktopIconifies(*w);
}

void SetFrameCommands(HWND frame, bool canMinimize) {
  if (Window* w = Lookup(frame)) {
    w->canMinimize = canMinimize;
    if (IsRootWindow(w->parent)) TopLevelsChanged();
  }
}

bool CanBeActive(HWND topLevel) {
  const Window* w = Lookup(topLevel);
  return w && !IsMenu(*w);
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
