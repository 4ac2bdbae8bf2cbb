// The sdl screen's keyboard under SDL's dummy video driver: SDL key and text events are pushed into
// SDL's queue as the desktop would send them, and the backend's key events (and the WM_CHAR messages
// a window gets from them) are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "input_synthesis.h"
#include "message_recorder.h"
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "screen/sdl_backend.h"
#include "win/platform_instance.h"

namespace pm::screen {
namespace {

// One SDL event as the desktop sends it.
struct SdlInput {
  enum Kind { Down, Repeat, Up, Text } kind;
  SDL_Scancode scanCode = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode keyCode = SDLK_UNKNOWN;
  Uint16 mod = KMOD_NONE;
  // Not owned; PushToSdl copies it into the event.
  const char* text = "";
};

SdlInput Down(SDL_Scancode scanCode, SDL_Keycode keyCode, Uint16 mod = KMOD_NONE) {
  return {SdlInput::Down, scanCode, keyCode, mod};
}
SdlInput Repeat(SDL_Scancode scanCode, SDL_Keycode keyCode) { return {SdlInput::Repeat, scanCode, keyCode}; }
SdlInput Up(SDL_Scancode scanCode, SDL_Keycode keyCode, Uint16 mod = KMOD_NONE) {
  return {SdlInput::Up, scanCode, keyCode, mod};
}
SdlInput Text(const char* utf8) { return {SdlInput::Text, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, KMOD_NONE, utf8}; }

// Returns nothing because ASSERT_EQ can only be used in a function returning void. A failed push
// therefore ends this function alone, and the test goes on with the events that did get in.
void PushToSdl(const SdlInput& input) {
  SDL_Event event{};
  if (input.kind == SdlInput::Text) {
    event.type = SDL_TEXTINPUT;
    // The event holds the text in a small fixed array; SDL_strlcpy cuts off what does not fit and
    // ends it with a zero.
    SDL_strlcpy(event.text.text, input.text, sizeof event.text.text);
  } else {
    // SDL has no event type of its own for a repeat: it is a further SDL_KEYDOWN with the repeat
    // field set.
    event.type = input.kind == SdlInput::Up ? SDL_KEYUP : SDL_KEYDOWN;
    event.key.state = input.kind == SdlInput::Up ? SDL_RELEASED : SDL_PRESSED;
    event.key.repeat = input.kind == SdlInput::Repeat;
    event.key.keysym.scancode = input.scanCode;
    event.key.keysym.sym = input.keyCode;
    event.key.keysym.mod = input.mod;
  }
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The fields of a key event that the window manager reads.
struct Key {
  uint8_t scanCode;
  uint16_t virtualKey;
  uint8_t character;
  uint8_t modifiers;
  bool up;
  bool operator==(const Key&) const = default;
};

// The byte fields are cast to int, since a uint8_t would be printed as a character. std::dec
// undoes the std::hex, which would otherwise stay in force on the stream.
std::ostream& operator<<(std::ostream& out, const Key& key) {
  return out << (key.up ? "up" : "down") << "{scan 0x" << std::hex << int{key.scanCode} << ", vk 0x" << key.virtualKey
             << ", char 0x" << int{key.character} << ", mods " << int{key.modifiers} << std::dec << '}';
}

Key KeyOf(const InputEvent& event) {
  return {event.scanCode, event.virtualKey, event.character, event.modifiers, event.keyUp};
}
Key DownKey(uint8_t scanCode, uint16_t virtualKey, uint8_t character, uint8_t modifiers = 0) {
  return {scanCode, virtualKey, character, modifiers, false};
}
Key UpKey(uint8_t scanCode, uint16_t virtualKey, uint8_t character, uint8_t modifiers = 0) {
  return {scanCode, virtualKey, character, modifiers, true};
}

class PlatformSdlKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the backend is created, because SDL reads the variable when its video part
    // starts. The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    backend_ = CreateDefaultBackend(error);
    ASSERT_TRUE(backend_) << error;
  }
  void TearDown() override { backend_.reset(); }

  ScreenBackend& backend() { return *backend_; }

  // Pushes `inputs` as one batch and takes every key event the backend makes of them.
  std::vector<Key> KeysOf(const std::vector<SdlInput>& inputs) {
    // The whole batch is in SDL's queue before the first NextInput, so that a press and the text
    // it typed are found together; the later-batch test shows what happens otherwise.
    for (const SdlInput& input : inputs) PushToSdl(input);
    std::vector<Key> keys;
    InputEvent event;
    while (backend().NextInput(event)) {
      if (event.kind != InputEvent::Kind::Key) continue;
      EXPECT_EQ(event.repeat, 1);
      keys.push_back(KeyOf(event));
    }
    return keys;
  }

 private:
  std::unique_ptr<ScreenBackend> backend_;
};

TEST_F(PlatformSdlKeyboard, EachKeyGivesOnePressAndOneReleaseWithWhatItTyped) {
  struct Case {
    const char* name;
    std::vector<SdlInput> inputs;
    std::vector<Key> keys;
  };
  // A press takes its character from the text event that follows it, and the release repeats that
  // character. Enter, Tab, Ctrl+Space and Alt+F come without text and get a character all the
  // same, with Shift turning f into F; the dead key gets 0. The UTF-8 pair C3 A9 comes out as the
  // single byte 0x82, and with no key to carry it, it gets a press and a release with scan code 0.
  const Case cases[] = {
      {"a space b",
       {Down(SDL_SCANCODE_A, SDLK_a), Text("a"), Up(SDL_SCANCODE_A, SDLK_a), Down(SDL_SCANCODE_SPACE, SDLK_SPACE),
        Text(" "), Up(SDL_SCANCODE_SPACE, SDLK_SPACE), Down(SDL_SCANCODE_B, SDLK_b), Text("b"),
        Up(SDL_SCANCODE_B, SDLK_b)},
       {DownKey(0x1E, 0, 'a'), UpKey(0x1E, 0, 'a'), DownKey(0x39, VK_SPACE, ' '), UpKey(0x39, VK_SPACE, ' '),
        DownKey(0x30, 0, 'b'), UpKey(0x30, 0, 'b')}},
      {"Enter, which the desktop sends no text for",
       {Down(SDL_SCANCODE_RETURN, SDLK_RETURN), Up(SDL_SCANCODE_RETURN, SDLK_RETURN)},
       {DownKey(0x1C, VK_NEWLINE, '\r'), UpKey(0x1C, VK_NEWLINE, '\r')}},
      {"Shift+1",
       {Down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), Down(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT), Text("!"),
        Up(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT), Up(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)},
       {DownKey(0x2A, VK_SHIFT, 0, ModShift), DownKey(0x02, 0, '!', ModShift), UpKey(0x02, 0, '!', ModShift),
        UpKey(0x2A, VK_SHIFT, 0)}},
      {"Shift+Tab",
       {Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), Up(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT)},
       {DownKey(0x0F, VK_BACKTAB, '\t', ModShift), UpKey(0x0F, VK_BACKTAB, '\t', ModShift)}},
      {"Alt+F, which types no text",
       {Down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), Down(SDL_SCANCODE_F, SDLK_f, KMOD_LALT),
        Up(SDL_SCANCODE_F, SDLK_f, KMOD_LALT), Up(SDL_SCANCODE_LALT, SDLK_LALT)},
       {DownKey(0x38, VK_ALT, 0, ModAlt), DownKey(0x21, 0, 'f', ModAlt), UpKey(0x21, 0, 'f', ModAlt),
        UpKey(0x38, VK_ALT, 0)}},
      {"Alt+Shift+F gives the shifted letter",
       {Down(SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_LSHIFT), Up(SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_LSHIFT)},
       {DownKey(0x21, 0, 'F', ModAlt | ModShift), UpKey(0x21, 0, 'F', ModAlt | ModShift)}},
      {"Ctrl+Space keeps its character",
       {Down(SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL), Up(SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL)},
       {DownKey(0x39, VK_SPACE, ' ', ModCtrl), UpKey(0x39, VK_SPACE, ' ', ModCtrl)}},
      {"a dead key types nothing, the next key the composed character",
       {Down(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE), Up(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE),
        Down(SDL_SCANCODE_E, SDLK_e), Text("\xC3\xA9"), Up(SDL_SCANCODE_E, SDLK_e)},
       {DownKey(0x28, 0, 0), UpKey(0x28, 0, 0), DownKey(0x12, 0, 0x82), UpKey(0x12, 0, 0x82)}},
      {"composed text that no key typed", {Text("\xC3\xA9")}, {DownKey(0, 0, 0x82), UpKey(0, 0, 0x82)}},
  };
  // One backend serves all the cases, so each has to release the keys it presses.
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.inputs), c.keys) << c.name;
}

TEST_F(PlatformSdlKeyboard, TextOfALaterBatchBelongsToNoKey) {
  // By the time the text arrives the press has already been handed out, with character 0. The text
  // becomes a press and release of its own with scan code 0, and the release of A repeats the 0 of
  // its press.
  EXPECT_EQ(KeysOf({Down(SDL_SCANCODE_A, SDLK_a)}), std::vector<Key>{DownKey(0x1E, 0, 0)});
  EXPECT_EQ(KeysOf({Text("a"), Up(SDL_SCANCODE_A, SDLK_a)}),
            (std::vector<Key>{DownKey(0, 0, 'a'), UpKey(0, 0, 'a'), UpKey(0x1E, 0, 0)}));
}

// The harness's typing is the screen's: the same key events for the same keys (the modifier keys
// the harness presses around a key are left out).
TEST_F(PlatformSdlKeyboard, TheTestHarnessTypesAsTheScreenDoes) {
  struct Case {
    const char* name;
    std::function<void(HeadlessBackend&)> type;
    std::vector<SdlInput> inputs;
  };
  // Makes a function that presses the key later, once the case has its backend. The key and
  // modifiers are captured by value, as the parameters are gone by then.
  const auto virtualKey = [](USHORT vk, uint8_t modifiers = 0) {
    return [=](HeadlessBackend& headless) { harness::InjectVirtualKey(headless, vk, modifiers); };
  };
  // Only the key itself, with the modifier state given in mod; no text event and no press of the
  // modifier key.
  const auto stroke = [](SDL_Scancode key, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    return std::vector<SdlInput>{Down(key, sym, mod), Up(key, sym, mod)};
  };
  const Case cases[] = {
      {"space",
       virtualKey(VK_SPACE),
       {Down(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" "), Up(SDL_SCANCODE_SPACE, SDLK_SPACE)}},
      {"Ctrl+Space", virtualKey(VK_SPACE, ModCtrl), stroke(SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL)},
      {"Enter", virtualKey(VK_NEWLINE), stroke(SDL_SCANCODE_RETURN, SDLK_RETURN)},
      {"keypad Enter", virtualKey(VK_ENTER), stroke(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)},
      {"Shift+Tab", virtualKey(VK_BACKTAB, ModShift), stroke(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT)},
      {"Esc", virtualKey(VK_ESC), stroke(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
      {"Backspace", virtualKey(VK_BACKSPACE), stroke(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
      {"Delete", virtualKey(VK_DELETE), stroke(SDL_SCANCODE_DELETE, SDLK_DELETE)},
      {"Alt+F4", virtualKey(VK_F4, ModAlt), stroke(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)},
      {"F10", virtualKey(VK_F10), stroke(SDL_SCANCODE_F10, SDLK_F10)},
      {"Alt+F", [](HeadlessBackend& headless) { harness::InjectCharacterKey(headless, 'f', ModAlt); },
       stroke(SDL_SCANCODE_F, SDLK_f, KMOD_LALT)},
      {"!",
       [](HeadlessBackend& headless) { harness::InjectText(headless, "!"); },
       {Down(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT), Text("!"), Up(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT)}},
  };
  for (const Case& c : cases) {
    HeadlessBackend headless;
    c.type(headless);
    std::vector<Key> typed;
    InputEvent event;
    while (headless.NextInput(event)) {
      // The SDL lists set the modifier state without pressing the modifier key, so the harness's
      // presses of it would have no counterpart.
      const bool modifierKey =
          event.virtualKey == VK_SHIFT || event.virtualKey == VK_CTRL || event.virtualKey == VK_ALT;
      if (!modifierKey) typed.push_back(KeyOf(event));
    }
    EXPECT_EQ(typed, KeysOf(c.inputs)) << c.name;
  }
}

// A window with the focus gets one WM_CHAR per press, repeat and release of the space bar, each
// with both the character and the virtual key; the repeats are marked as presses of a key that is
// down.
TEST_F(PlatformSdlKeyboard, HeldSpaceBarGivesOneMessagePerRepeatToTheFocusWindow) {
  // The window manager runs on the SDL screen here rather than the headless one, so the path from
  // SDL event to WM_CHAR is tested whole.
  PlatformStart(backend());
  const HAB hab = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_TRUE(WinRegisterClass(hab, "KeyProbe", WinDefWindowProc, 0, 0));
  const HWND window =
      WinCreateWindow(HWND_DESKTOP, "KeyProbe", "", WS_VISIBLE, 10, 10, 100, 50, 0, HWND_TOP, 1, nullptr, nullptr);
  // Key input goes to the focus window, so without this the probe would get no WM_CHAR.
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, window));
  harness::MessageRecorder recorder;
  recorder.Watch(window);

  // Each repeat is followed by its own text, just like the first press; one press, two repeats and
  // one release should make four messages.
  for (const SdlInput& input :
       {Down(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" "), Repeat(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" "),
        Repeat(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" "), Up(SDL_SCANCODE_SPACE, SDLK_SPACE)})
    PushToSdl(input);
  QMSG qmsg;
  while (WinPeekMsg(hab, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
  std::vector<harness::RecordedMessage> messages;
  for (const harness::RecordedMessage& message : recorder.messages())
    if (message.msg == WM_CHAR) messages.push_back(message);

  constexpr USHORT kBoth = KC_CHAR | KC_VIRTUALKEY | KC_SCANCODE;
  // KC_PREVDOWN tells whether the key was down before the event: not for the first press, but for
  // both repeats and the release.
  const USHORT expectedFlags[] = {kBoth, kBoth | KC_PREVDOWN, kBoth | KC_PREVDOWN, kBoth | KC_KEYUP | KC_PREVDOWN};
  // An ASSERT rather than an EXPECT, because the loop uses the message index for expectedFlags and
  // a fifth message would read past its end.
  ASSERT_EQ(messages.size(), std::size(expectedFlags));
  for (size_t i = 0; i < messages.size(); ++i) {
    const MPARAM mp1 = reinterpret_cast<MPARAM>(messages[i].mp1), mp2 = reinterpret_cast<MPARAM>(messages[i].mp2);
    // KC_LONEKEY is masked out, so the test holds whether or not the flag is set.
    EXPECT_EQ(SHORT1FROMMP(mp1) & ~KC_LONEKEY, expectedFlags[i]) << "message " << i;
    EXPECT_EQ(CHAR3FROMMP(mp1), 1) << "repeat count of message " << i;
    EXPECT_EQ(CHAR4FROMMP(mp1), 0x39) << "scan code of message " << i;
    // mp2 holds the character in its low half and the virtual key in its high half.
    EXPECT_EQ(SHORT1FROMMP(mp2), ' ') << "message " << i;
    EXPECT_EQ(SHORT2FROMMP(mp2), VK_SPACE) << "message " << i;
  }
  // Taken down in the reverse order of setting up. PlatformStop has to come before TearDown
  // destroys the backend that PlatformStart was given.
  WinDestroyWindow(window);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  PlatformStop();
}

}  // namespace
}  // namespace pm::screen
