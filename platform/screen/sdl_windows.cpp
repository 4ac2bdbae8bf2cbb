// The sdl screen's native windows: one borderless native window per visible top-level PM window,
// placed, stacked, titled and iconified as PM says, kept with its owner, and shown from what PM
// presented.
#include <algorithm>

#include "base/code_page_utf8.h"
#include "screen/presented_copy.h"
#include "screen/sdl_backend.h"
#include "screen/sdl_x_errors.h"
#include "screen/sdl_x_window_hints.h"

namespace pm::screen {

void SdlBackend::DestroyNative(SDL_Window* window) {
  ExpectXErrorsAbout(window);
  SDL_DestroyWindow(window);
}

void SdlBackend::Place(NativeWindow& native, const TopLevelWindow& wanted) {
  const RECTL& r = wanted.screenRect;
  const int x = display_.x + r.xLeft;
  const int y = display_.y + (display_.h - r.yTop);
  if (!native.window) {
    native.hwnd = wanted.window;
    native.kind = wanted.kind;
    // A menu is never focused by the desktop nor listed in its task bar; a dialog is announced as one
    // to the window manager (the hint is X's; it must be set before the window is created).
    const Uint32 kindFlags = wanted.kind == TopLevelKind::Menu ? SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR : 0;
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, wanted.kind == TopLevelKind::Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "");
    native.window = SDL_CreateWindow(base::Cp437ToUtf8(wanted.title).c_str(), x, y, Width(r), Height(r),
                                     SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | kindFlags);
    native.rect = r;
    native.title = wanted.title;
    native.minimizable = wanted.minimizable;
    if (native.window) {
      SetXWindowClass(native.window);
      SetXWindowManagerHints(native.window, Width(r), Height(r), native.minimizable);
      ApplyIcon(native, wanted.icon);
    }
    return;
  }
  if (r.xLeft != native.rect.xLeft || r.yTop != native.rect.yTop) SDL_SetWindowPosition(native.window, x, y);
  const bool resized = Width(r) != Width(native.rect) || Height(r) != Height(native.rect);
  if (resized) SDL_SetWindowSize(native.window, Width(r), Height(r));
  if (resized || wanted.minimizable != native.minimizable) {
    native.minimizable = wanted.minimizable;
    SetXWindowManagerHints(native.window, Width(r), Height(r), native.minimizable);
  }
  native.rect = r;
  if (wanted.title != native.title) {
    SDL_SetWindowTitle(native.window, base::Cp437ToUtf8(wanted.title).c_str());
    native.title = wanted.title;
  }
  ApplyIcon(native, wanted.icon);
}

// A dialog or menu is transient for the window it belongs to (SDL's "modal for" is that hint on X), so
// the desktop keeps it above its owner and out of the task bar. Linked again when the owner's native
// window is a new one.
void SdlBackend::KeepWithOwner(const TopLevelWindow& wanted) {
  const auto native = windows_.find(wanted.window);
  const auto owner = windows_.find(wanted.owner);
  if (!wanted.owner || native == windows_.end() || owner == windows_.end()) return;
  const Uint32 ownerId = SDL_GetWindowID(owner->second.window);
  if (native->second.ownerId == ownerId) return;
  if (SDL_SetWindowModalFor(native->second.window, owner->second.window) == 0) native->second.ownerId = ownerId;
}

void SdlBackend::SetTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) {
  if (videoStarted_) {
    ApplyTopLevelWindows(topmostFirst);
  } else {
    unshownTopLevels_ = topmostFirst;
    std::erase_if(presentedBeforeVideo_, [this](const auto& entry) { return !Unshown(entry.first); });
  }
}

void SdlBackend::ApplyTopLevelWindows(const std::vector<TopLevelWindow>& topmostFirst) {
  std::vector<HWND> order;
  std::vector<NativeWindow*> appearing;  // map nodes: insertions and erasures elsewhere keep them
  for (const TopLevelWindow& wanted : topmostFirst) {
    if (!Showable(wanted)) continue;  // nothing to show
    NativeWindow& native = windows_[wanted.window];
    const bool isNew = !native.window;
    Place(native, wanted);
    if (!native.window) {
      windows_.erase(wanted.window);
      continue;
    }
    order.push_back(wanted.window);
    if (isNew) appearing.push_back(&native);
  }
  // A hidden or destroyed PM window loses its native window; showing it again paints it anew.
  std::erase_if(windows_, [&](const auto& entry) {
    if (std::find(order.begin(), order.end(), entry.first) != order.end()) return false;
    DestroyNative(entry.second.window);
    return true;
  });
  // The desktop reads whose window it is when the window appears: linked before showing.
  for (const TopLevelWindow& wanted : topmostFirst) KeepWithOwner(wanted);
  bool menuAppeared = false;
  for (NativeWindow* native : appearing) {
    SDL_ShowWindow(native->window);
    menuAppeared |= native->kind == TopLevelKind::Menu;
  }
  for (const TopLevelWindow& wanted : topmostFirst)
    if (const auto native = windows_.find(wanted.window); native != windows_.end())
      FollowIconified(native->second, wanted.iconified);
  const bool raised = FocusActive(topmostFirst);
  if (raised || order != stacking_) Restack(order);  // raising the active window may have broken PM's order
  if (menuAppeared && !raised) KeepFocusFromMenu();
}

// PM minimized a window that the window manager keeps as an icon, or restored it.
void SdlBackend::FollowIconified(NativeWindow& native, bool iconified) {
  if (native.iconic == iconified) return;
  native.iconic = iconified;
  if (iconified)
    SDL_MinimizeWindow(native.window);
  else
    SDL_RestoreWindow(native.window);
}

void SdlBackend::IconicChanged(NativeWindow* native, bool iconic) {
  if (!native || native->kind == TopLevelKind::Menu || native->iconic == iconic) return;
  native->iconic = iconic;
  InputEvent request;
  request.kind = iconic ? InputEvent::Kind::MinimizeRequest : InputEvent::Kind::RestoreRequest;
  request.window = native->hwnd;
  Push(request);
}

// The desktop gives the keyboard to the native window of PM's active window: PM decides, and
// the focus events the desktop sends back for it are then no news.
bool SdlBackend::FocusActive(const std::vector<TopLevelWindow>& topmostFirst) {
  const auto active =
      std::find_if(topmostFirst.begin(), topmostFirst.end(), [](const TopLevelWindow& w) { return w.active; });
  const HWND wanted = active != topmostFirst.end() ? active->window : 0;
  // Handed already, unless the desktop has since given the keyboard to another of our windows (one
  // that PM refused to activate, such as a window disabled under a dialog): then it is handed again.
  if (wanted == focusedByUs_ && (!reportedFocus_ || reportedFocus_ == wanted)) return false;
  focusedByUs_ = wanted;
  const auto native = windows_.find(wanted);
  if (native == windows_.end() || !native->second.window) return false;
  SDL_RaiseWindow(native->second.window);  // the request for activation that a window manager heeds
  SDL_SetWindowInputFocus(native->second.window);
  reportedFocus_ = wanted;
  return true;
}

// Without a window manager SDL gives the keyboard to every window it shows. A menu hands it straight
// back: the window it drops from keeps the focus and stays active while the menu is open.
void SdlBackend::KeepFocusFromMenu() {
  const auto had = windows_.find(reportedFocus_);
  if (had != windows_.end()) SDL_SetWindowInputFocus(had->second.window);
}

void SdlBackend::Restack(const std::vector<HWND>& topmostFirst) {
  // The desktop raises one window at a time: from PM's bottom window up, the last is the topmost.
  for (auto it = topmostFirst.rbegin(); it != topmostFirst.rend(); ++it) SDL_RaiseWindow(windows_[*it].window);
  stacking_ = topmostFirst;
}

void SdlBackend::Present(HWND window, const Surface& surface, const RECTL& dirty) {
  if (!videoStarted_) {
    if (Unshown(window)) KeepPresented(presentedBeforeVideo_[window], surface, dirty);
    return;
  }
  const auto found = windows_.find(window);
  if (found == windows_.end()) return;  // not showing: it is painted again when it is shown
  NativeWindow& native = found->second;
  KeepPresented(native.presented, surface, dirty);
  Show(native, dirty);
}

void SdlBackend::Show(NativeWindow& native, const RECTL& area) {
  SDL_Surface* target = SDL_GetWindowSurface(native.window);
  if (!target) return;
  const Surface& source = native.presented;
  // PM rows count from the bottom, the desktop's from the top.
  const LONG left = std::max<LONG>(area.xLeft, 0);
  const LONG right = std::min({area.xRight, source.width(), static_cast<LONG>(target->w)});
  const LONG bottom = std::max<LONG>({area.yBottom, 0, source.height() - target->h});
  const LONG top = std::min(area.yTop, source.height());
  if (left >= right || bottom >= top) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const int bytesPerPixel = target->format->BytesPerPixel;
  for (LONG y = bottom; y < top; ++y) {
    const LONG row = source.height() - 1 - y;
    SDL_ConvertPixels(right - left, 1, SDL_PIXELFORMAT_RGB888, source.Row(y) + left,
                      static_cast<int>(source.width() * sizeof(uint32_t)), target->format->format,
                      static_cast<Uint8*>(target->pixels) + row * target->pitch + left * bytesPerPixel, target->pitch);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  const SDL_Rect shown{left, source.height() - top, right - left, top - bottom};
  SDL_UpdateWindowSurfaceRects(native.window, &shown, 1);
}

SdlBackend::NativeWindow* SdlBackend::NativeOf(Uint32 windowId) {
  for (auto& [hwnd, native] : windows_)
    if (SDL_GetWindowID(native.window) == windowId) return &native;
  return nullptr;
}

POINTL SdlBackend::ToScreen(Uint32 windowId, Sint32 x, Sint32 y) {
  if (const NativeWindow* native = NativeOf(windowId)) return {native->rect.xLeft + x, native->rect.yTop - 1 - y};
  int globalX = 0, globalY = 0;
  SDL_GetGlobalMouseState(&globalX, &globalY);
  return {globalX - display_.x, display_.h - 1 - (globalY - display_.y)};
}

}  // namespace pm::screen
