#include "screen/sdl_backend.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/code_page_utf8.h"
#include "screen/pc_keyboard.h"
#include "screen/presented_copy.h"
#include "screen/typed_text.h"
#include "screen/sdl_keys.h"
#include "screen/sdl_x_class.h"
#include "screen/sdl_x_display.h"
#include "screen/sdl_x_errors.h"
#include "screen/sdl_x_window_hints.h"

namespace pm::screen {
namespace {

uint8_t Modifiers(Uint16 sdl) {
  uint8_t modifiers = 0;
  if (sdl & KMOD_SHIFT) modifiers |= ModShift;
  if (sdl & KMOD_CTRL) modifiers |= ModCtrl;
  if (sdl & KMOD_ALT) modifiers |= ModAlt;
  return modifiers;
}

std::optional<MouseButton> ButtonOf(Uint8 sdl) {
  switch (sdl) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

void DestroyNative(SDL_Window* window) {
  ExpectXErrorsAbout(window);
  SDL_DestroyWindow(window);
}

bool StartSdlVideo(std::string& error) {
  InstallXErrorHandler();  // harmless without the x11 driver: nothing calls Xlib then
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    error = "no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // On X the window surface is shown with shared-memory images. SDL would otherwise put it behind an
  // OpenGL texture: starting GL (a software renderer on many desktops) costs about 100 ms at start-up
  // and its worker threads wake at each present. Other drivers may have no such images: SDL chooses.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    InstallXIOErrorHandler();
  }
  return true;
}

}  // namespace

SdlBackend::SdlBackend(const SDL_Rect& display, LONG fontResolution, bool videoStarted)
    : display_(display), fontResolution_(fontResolution), videoStarted_(videoStarted) {
  pointer_ = {display_.w / 2, display_.h / 2};
  if (videoStarted_) OpenVideoResources();
}

void SdlBackend::OpenVideoResources() {
  waker_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  SDL_StartTextInput();
}

void SdlBackend::StartVideo() {
  if (videoStarted_) return;
  videoStarted_ = true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // the driver whose display was reached at the start
  std::string error;
  if (!StartSdlVideo(error)) {
    std::fprintf(stderr, "%s: cannot open the display: %s\n", program_invocation_short_name, error.c_str());
    std::exit(1);
  }
  OpenVideoResources();
  if (!unshownTopLevels_.empty()) ApplyTopLevelWindows(std::exchange(unshownTopLevels_, {}));
  for (auto& [hwnd, presented] : presentedBeforeVideo_) {
    const auto native = windows_.find(hwnd);
    if (native == windows_.end()) continue;
    native->second.presented = std::move(presented);
    Show(native->second, {0, 0, native->second.presented.width(), native->second.presented.height()});
  }
  presentedBeforeVideo_.clear();
  if (pointerSetBeforeVideo_) ApplyPointer(pointerBeforeVideo_ ? &*pointerBeforeVideo_ : nullptr);
  pointerBeforeVideo_.reset();
}

void SdlBackend::ShowUnshownWindows() {
  if (!videoStarted_ && std::any_of(unshownTopLevels_.begin(), unshownTopLevels_.end(), Showable)) StartVideo();
}

void SdlBackend::Beep(ULONG frequency, ULONG durationMilliseconds) {
  ShowUnshownWindows();
  tone_.Play(frequency, durationMilliseconds);
}

void SdlBackend::Sleep(ULONG durationMilliseconds) {
  ShowUnshownWindows();
  SDL_Delay(durationMilliseconds);
}

bool SdlBackend::Unshown(HWND window) const {
  return std::any_of(unshownTopLevels_.begin(), unshownTopLevels_.end(),
                     [window](const TopLevelWindow& w) { return w.window == window && Showable(w); });
}

SdlBackend::~SdlBackend() {
  for (auto& [hwnd, native] : windows_) DestroyNative(native.window);
  if (waker_) DestroyNative(waker_);
  if (cursor_) SDL_FreeCursor(cursor_);
  tone_.Close();
  SDL_Quit();  // also lets go of what SDL holds of the desktop's session services
}

SIZEL SdlBackend::ScreenSize() const { return {display_.w, display_.h}; }

bool SdlBackend::DesktopIconifies() const { return videoStarted_ && XWindowManagerRunning(waker_); }

// ---- Windows ---------------------------------------------------------------------------------------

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
  if (iconified) SDL_MinimizeWindow(native.window);
  else SDL_RestoreWindow(native.window);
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
  const auto active = std::find_if(topmostFirst.begin(), topmostFirst.end(), [](const TopLevelWindow& w) { return w.active; });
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

// ---- Input -----------------------------------------------------------------------------------------

bool SdlBackend::NextInput(InputEvent& event) {
  ShowUnshownWindows();
  if (!videoStarted_) return false;  // no window on the desktop: nothing to take input from
  if (pending_.empty()) Drain();
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlBackend::WaitForInput(std::optional<uint64_t> deadlineMilliseconds) {
  // A program that waits shows its windows, painted or not, and waits for SDL's events.
  StartVideo();
  if (!pending_.empty()) return;
  Drain();
  if (!pending_.empty()) return;
  SDL_Event event;
  int got;
  if (deadlineMilliseconds) {
    const uint64_t now = clock_.NowMilliseconds();
    if (*deadlineMilliseconds <= now) return;
    got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<uint64_t>(*deadlineMilliseconds - now, INT_MAX)));
  } else {
    got = SDL_WaitEvent(&event);
  }
  if (got) {
    Handle(event);
    Drain();
  }
}

void SdlBackend::Drain() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // A key's text comes with it in one batch: a later text belongs to no key.
  awaitingText_.reset();
  ReportFocus();
}

void SdlBackend::Push(const InputEvent& event) {
  pending_.push_back(event);
  awaitingText_.reset();
}

void SdlBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: HandleText(event.text.text); break;
    default: break;  // SDL_QUIT included: every close arrives as a window's close request
  }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  NativeWindow* native = NativeOf(event.windowID);
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      if (native) {
        InputEvent close;
        close.kind = InputEvent::Kind::CloseRequest;
        close.window = native->hwnd;
        Push(close);
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (native) Show(*native, {0, 0, native->presented.width(), native->presented.height()});
      break;
    case SDL_WINDOWEVENT_MINIMIZED: IconicChanged(native, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: IconicChanged(native, false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: focusEventsSeen_ = true; break;
    default: break;
  }
}

// Moving from one of our windows to another loses and gains the focus in one batch: only the end
// state is reported.
void SdlBackend::ReportFocus() {
  if (!focusEventsSeen_) return;
  focusEventsSeen_ = false;
  SDL_Window* focused = SDL_GetKeyboardFocus();
  const NativeWindow* native = focused ? NativeOf(SDL_GetWindowID(focused)) : nullptr;
  if (native && native->kind == TopLevelKind::Menu) return;  // a menu cannot be active: no news
  const HWND now = native ? native->hwnd : 0;
  if (now == reportedFocus_) return;
  reportedFocus_ = now;
  InputEvent change;
  change.kind = InputEvent::Kind::FocusChange;
  change.window = now;
  Push(change);
}

void SdlBackend::HandleMouse(const SDL_Event& event) {
  InputEvent input;
  input.modifiers = Modifiers(static_cast<Uint16>(SDL_GetModState()));
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer_ = ToScreen(event.motion.windowID, event.motion.x, event.motion.y);
      if (!pending_.empty() && pending_.back().kind == InputEvent::Kind::MouseMove &&
          pending_.back().modifiers == input.modifiers) {
        pending_.back().position = pointer_;  // only the latest position of a run of moves matters
        return;
      }
      input.kind = InputEvent::Kind::MouseMove;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<MouseButton> button = ButtonOf(event.button.button);
      if (!button) return;
      pointer_ = ToScreen(event.button.windowID, event.button.x, event.button.y);
      const uint32_t bit = 1u << static_cast<int>(*button);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // While a button is held the pointer belongs to us, inside our windows or not.
      if (down && buttonsDown_ == 0) SDL_CaptureMouse(SDL_TRUE);
      buttonsDown_ = down ? buttonsDown_ | bit : buttonsDown_ & ~bit;
      if (!down && buttonsDown_ == 0) SDL_CaptureMouse(SDL_FALSE);
      input.kind = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
      input.button = *button;
      break;
    }
    default: {  // SDL_MOUSEWHEEL
      const int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      input.wheelSteps = event.wheel.y * sign;
      if (input.wheelSteps == 0) return;
      input.kind = InputEvent::Kind::Wheel;
      break;
    }
  }
  input.position = pointer_;
  Push(input);
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& event) {
  const Uint16 mod = event.keysym.mod;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const SDL_Scancode code = event.keysym.scancode;
  PmKey key = TranslateKey(code, shift, (mod & KMOD_NUM) != 0);
  if (event.type == SDL_KEYUP) {
    key.character = keyCharacters_[code];
    if (key.scanCode || key.virtualKey || key.character) Push(KeyEvent(key, Modifiers(mod), true));
    keyCharacters_[code] = 0;
    return;
  }
  // Under Ctrl or Alt the desktop types nothing: a character key gives its own character.
  if (!key.virtualKey && (mod & (KMOD_CTRL | KMOD_ALT))) key.character = CharacterOfKey(event.keysym.sym, shift);
  if (!key.scanCode && !key.virtualKey && !key.character) return;  // a key PM has no name for
  keyCharacters_[code] = key.character;
  Push(KeyEvent(key, Modifiers(mod), false));  // an auto-repeat too: the window manager adds KC_PREVDOWN
  // The text the key types follows in the same batch: a character key's, or the space bar's, which
  // must not arrive a second time as text of its own.
  if (!key.virtualKey || key.character >= ' ') awaitingText_ = code;
}

void SdlBackend::HandleText(const char* utf8) {
  const std::string text = TypedText(utf8, *this);
  size_t used = 0;
  if (awaitingText_ && !text.empty()) {
    pending_.back().character = static_cast<uint8_t>(text[0]);
    keyCharacters_[*awaitingText_] = static_cast<uint8_t>(text[0]);
    used = 1;
  }
  for (const InputEvent& key : CharacterKeys(std::string_view(text).substr(used))) Push(key);
}

// ---- Choosing the backend --------------------------------------------------------------------------

namespace {

void SetSdlHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");         // Ctrl+C in a terminal ends the program as usual
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");   // the click that activates a window reaches it
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");         // capture is ours: SDL_CaptureMouse while a button is held
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");    // a desktop program does not stop the screen saver
}

}  // namespace

std::unique_ptr<ScreenBackend> CreateBackendOnXDisplay(const XDisplayProbe& display) {
  SetSdlHints();
  return std::make_unique<SdlBackend>(display.area, display.dotsPerInch, false);
}

std::unique_ptr<ScreenBackend> CreateDefaultBackend(std::string& error) {
  if (ShowsOnXDisplay(std::getenv("DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
    const std::optional<XDisplayProbe> display = ProbeXDisplay(nullptr, error);
    if (!display) return nullptr;
    return CreateBackendOnXDisplay(*display);
  }
  SetSdlHints();
  if (!StartSdlVideo(error)) return nullptr;
  SDL_Rect display{0, 0, 1024, 768};
  if (SDL_GetDisplayBounds(0, &display) != 0) display = SDL_Rect{0, 0, 1024, 768};
  return std::make_unique<SdlBackend>(display, 96, true);
}

}  // namespace pm::screen
