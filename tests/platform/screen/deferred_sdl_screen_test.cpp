// The program's screen on X before and after its first need: what it keeps, when it loads the
// module, and what the module's screen is handed then. A recording stand-in plays the module; each
// test loads a copy of its own, so that every test starts with it not loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "screen/deferred_sdl_screen.h"

namespace pm::screen {
namespace {

using Calls = std::vector<std::string>;

class PlatformDeferredSdlScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestrova-deferred-screen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    UseNewModule("recording-screen.so");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A screen on a copy of the stand-in under `name`, not loaded yet.
  void UseNewModule(const std::string& name) {
    deferred_.reset();
    module_ = folder_ + "/" + name;
    std::filesystem::copy_file(KESTROVA_RECORDING_SCREEN_MODULE, module_);
  }

  // What the module's screen was told so far; nullopt while the module is not loaded.
  std::optional<Calls> Recorded() const {
    void* module = dlopen(module_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!module) return std::nullopt;
    const auto calls = reinterpret_cast<const Calls* (*)()>(dlsym(module, "RecordedScreenCalls"));
    dlclose(module);  // only the reference taken here
    return *calls();
  }

  static TopLevelWindow Window(HWND hwnd, LONG width) { return {hwnd, RECTL{0, 0, width, 20}, "w"}; }
  static Surface Painted(uint32_t colour) { return Surface(40, 20, colour); }

  std::string folder_;
  std::string module_;
  DeferredSdlScreen& Screen() {
    if (!deferred_) deferred_ = std::make_unique<DeferredSdlScreen>(XDisplayProbe{{0, 0, 1024, 768}, 96}, module_);
    return *deferred_;
  }
  std::unique_ptr<DeferredSdlScreen> deferred_;
};

// Until the first need the windows, their pixels and the pointer are kept; the need hands the last
// list, the pixels of the windows still listed with an area and the pointer over, then itself.
TEST_F(PlatformDeferredSdlScreen, KeepsWhatWasShownAndHandsItOverAtTheFirstNeed) {
  DeferredSdlScreen& screen = Screen();
  const Surface first = Painted(0x111111), second = Painted(0x222222), gone = Painted(0x333333);
  screen.SetTopLevelWindows({Window(1, 40), Window(2, 40), Window(3, 40)});
  screen.Present(1, first, {0, 0, 40, 20});
  screen.Present(3, gone, {0, 0, 40, 20});
  screen.Present(2, second, {0, 0, 10, 10});
  PointerImage pointer;
  pointer.width = pointer.height = 32;
  screen.SetPointer(&pointer);
  screen.SetTopLevelWindows({Window(2, 40), Window(1, 40), Window(3, 0)});  // 3 has no area now
  InputEvent event;
  EXPECT_EQ(screen.PointerPosition().x, 512);
  EXPECT_EQ(screen.FontResolution(), 96);
  ASSERT_FALSE(Recorded()) << "nothing so far needs the desktop";

  EXPECT_FALSE(screen.NextInput(event));
  const std::optional<Calls> calls = Recorded();
  ASSERT_TRUE(calls);
  // Window 2's kept copy holds only what was presented: its corner, black elsewhere.
  const Calls expected = {"open 1024x768",           "SetTopLevelWindows 2 1 3",
                          "Present 1 40x20 1118481", "Present 2 40x20 2236962",
                          "SetPointer 32",           "NextInput"};
  Calls sorted = *calls;
  std::sort(sorted.begin() + 2, sorted.begin() + 4);  // the kept windows come in no particular order
  EXPECT_EQ(sorted, expected);

  screen.Present(1, first, {0, 0, 5, 5});
  screen.SetPointer(nullptr);
  EXPECT_EQ(screen.FontResolution(), 120) << "the module's screen answers from now on";
  EXPECT_EQ(Recorded()->back(), "SetPointer hidden");
  EXPECT_EQ((*Recorded())[Recorded()->size() - 2], "Present 1 5x5 1118481");
}

TEST_F(PlatformDeferredSdlScreen, EachNeedLoadsTheModuleAndOnlyANeedDoes) {
  const struct {
    const char* call;
    bool windowListed;
    std::function<void(DeferredSdlScreen&)> make;
    const char* handedOver;  // nullptr: the module stays unloaded
  } cases[] = {
      {"NextInput, no window", false,
       [](DeferredSdlScreen& s) {
         InputEvent e;
         s.NextInput(e);
       },
       nullptr},
      {"Sleep, no window", false, [](DeferredSdlScreen& s) { s.Sleep(1); }, nullptr},
      {"Sleep with a window", true, [](DeferredSdlScreen& s) { s.Sleep(1); }, "Sleep 1"},
      {"WaitForInput", false, [](DeferredSdlScreen& s) { s.WaitForInput(0); }, "WaitForInput"},
      {"Beep", false, [](DeferredSdlScreen& s) { s.Beep(440, 10); }, "Beep 440"},
      {"the clipboard", false, [](DeferredSdlScreen& s) { s.SetClipboardText("x"); }, "SetClipboardText x"},
  };
  for (const auto& c : cases) {
    UseNewModule(std::string(c.call) + ".so");
    DeferredSdlScreen& screen = Screen();
    screen.SetTopLevelWindows(c.windowListed ? std::vector<TopLevelWindow>{Window(1, 40)}
                                             : std::vector<TopLevelWindow>{Window(1, 0)});
    c.make(screen);
    const std::optional<Calls> calls = Recorded();
    EXPECT_EQ(calls.has_value(), c.handedOver != nullptr) << c.call;
    if (calls && c.handedOver) {
      EXPECT_EQ(calls->back(), c.handedOver) << c.call;
    }
  }
}

}  // namespace
}  // namespace pm::screen
