// One platform at a time: PlatformStart builds a fresh one on a backend, PlatformStop throws it away.
#include "win/platform_instance.h"

#include <cassert>
#include <memory>

#include "win/platform_state.h"
#include "win/window_class.h"
#include "win/window_create.h"

namespace pm {
namespace {
std::unique_ptr<win::PlatformState> current;
}  // namespace

namespace win {
PlatformState* Current() { return current.get(); }
}  // namespace win

void PlatformStart(screen::ScreenBackend& backend) {
  if (current) PlatformStop();
  static uint64_t starts = 0;
  current = std::make_unique<win::PlatformState>();
  current->serial = ++starts;
  current->backend = &backend;
  win::RegisterRootClasses(*current);
  const SIZEL screen = backend.ScreenSize();
  current->desktop = win::CreateRootWindow(win::kDesktopClass, WS_VISIBLE | WS_CLIPCHILDREN, screen);
  current->objectWindow = win::CreateRootWindow(win::kObjectClass, 0, SIZEL{0, 0});
}

// Windows are dropped without messages: their procedures may belong to a test that has ended.
void PlatformStop() { current.reset(); }

bool PlatformRunning() { return current != nullptr; }

screen::ScreenBackend& Backend() {
  assert(current && "Backend() called while no platform runs");
  return *current->backend;
}

void SetMessageSpy(MessageSpy spy, void* context) {
  if (!current) return;
  current->spy = spy;
  current->spyContext = context;
}

}  // namespace pm
