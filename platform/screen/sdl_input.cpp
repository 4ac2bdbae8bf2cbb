// The sdl screen's input: the desktop's mouse, keyboard, typed text, focus, iconify and close
// requests as InputEvents, and waiting for them.
#include <algorithm>
#include <climits>

#include "screen/pc_keyboard.h"
#include "screen/sdl_backend.h"
#include "screen/sdl_keys.h"
#include "screen/typed_text.h"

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

}  // namespace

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

}  // namespace pm::screen
