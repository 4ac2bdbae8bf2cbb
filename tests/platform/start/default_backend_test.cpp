// The default backend of a program that no test gave a platform: refused without a display, before
// SDL is asked; WinInitialize then fails with one line on standard error.
#include <gtest/gtest.h>

#include <string>

#include "pm_win.h"
#include "scoped_environment.h"
#include "screen/sdl_x_display.h"
#include "start/default_backend.h"
#include "win/platform_instance.h"

namespace pm::start {
namespace {

TEST(PlatformDefaultBackend, WantsADisplayOrADriverThatSdlIsAskedFor) {
  const struct {
    const char* display;
    const char* wayland;
    const char* driver;
    bool refused;
  } cases[] = {
      {nullptr, nullptr, nullptr, true},  {"", "", "", true},
      {":0", nullptr, nullptr, false},    {nullptr, "wayland-0", nullptr, false},
      {nullptr, nullptr, "dummy", false}, {"", nullptr, "x11", false},
  };
  for (const auto& c : cases) {
    const std::string reason = MissingDisplay(c.display, c.wayland, c.driver);
    EXPECT_EQ(reason, c.refused ? "DISPLAY is not set" : "")
        << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
  }
}

// An X display is reached with Xlib before SDL is started; any other driver is SDL's to start.
TEST(PlatformDefaultBackend, TakesTheXDisplayItselfOnlyWhenSdlWouldShowOnIt) {
  const struct {
    const char* display;
    const char* driver;
    bool x;
  } cases[] = {
      {":0", nullptr, true},  {":0", "", true},         {":0", "x11", true},       {":0", "X11", true},
      {":0", "dummy", false}, {":0", "wayland", false}, {nullptr, nullptr, false}, {"", "x11", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(screen::ShowsOnXDisplay(c.display, c.driver), c.x)
        << (c.display ? c.display : "-") << " " << (c.driver ? c.driver : "-");
}

using harness::ScopedEnvironment;

// WinInitialize in this environment, which must refuse it and leave no platform: what it wrote to
// standard error.
std::string RefusedInitializeMessage() {
  EXPECT_FALSE(PlatformRunning());
  testing::internal::CaptureStderr();
  const HAB hab = WinInitialize(0);
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(hab, 0u);
  EXPECT_FALSE(PlatformRunning());
  return error;
}

TEST(PlatformDefaultBackend, WinInitializeWithoutADisplayFailsWithOneLine) {
  const ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
      driver("SDL_VIDEODRIVER", nullptr);
  EXPECT_EQ(RefusedInitializeMessage(),
            std::string(program_invocation_short_name) + ": cannot open the display: DISPLAY is not set\n");
}

// A named X display with no server behind it (a socket path that cannot exist) is refused at once,
// where SDL would fall back to a driver that shows nothing.
TEST(PlatformDefaultBackend, WinInitializeWithAnUnreachableXDisplayFailsWithOneLine) {
  const ScopedEnvironment display("DISPLAY", "/nonexistent/x:0"), driver("SDL_VIDEODRIVER", nullptr);
  EXPECT_EQ(RefusedInitializeMessage(),
            std::string(program_invocation_short_name) +
                ": cannot open the display: cannot connect to the X server /nonexistent/x:0\n");
}

TEST(PlatformDefaultBackend, WinInitializeStartsTheDesktopPlatformAndWinTerminateStopsIt) {
  const ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");  // SDL's display that shows nothing
  ASSERT_FALSE(PlatformRunning());
  const HAB hab = WinInitialize(0);
  ASSERT_NE(hab, 0u);
  EXPECT_TRUE(PlatformRunning());
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  EXPECT_NE(WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "Push", 0, 0, 0, 40, 20, 0, HWND_TOP, 1, nullptr, nullptr), 0u)
      << "the control classes are installed";
  EXPECT_TRUE(WinDestroyMsgQueue(hmq));
  EXPECT_TRUE(WinTerminate(hab));
  EXPECT_FALSE(PlatformRunning());
}

}  // namespace
}  // namespace pm::start
