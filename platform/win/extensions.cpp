// The installed extensions of the running platform and the calls through them.
#include "win/extensions.h"

#include <memory>

#include "win/platform_state.h"

namespace pm::win {

void InstallExtensions(const Extensions& extensions) {
  PlatformState* state = Current();
  // Each WinInitialize call comes through here, so without the flag a second join would append the
  // predefined classes again.
  if (!state || state->extensionsInstalled) return;
  for (const PredefinedClass& p : extensions.classes) {
    state->classes.push_back(
        std::make_unique<WindowClass>(WindowClass{p.name, p.procedure, p.style, p.windowData, true}));
  }
  // This copies the hook pointers and the span, not the array the span views; the loop above has
  // already made a WindowClass from each element.
  state->extensions = extensions;
  state->extensionsInstalled = true;
}

bool TranslateAccelerator(QMSG& qmsg) {
  const PlatformState* state = Current();
  // False covers three cases alike: no platform, no hook, or a hook that translated nothing.
  return state && state->extensions.translateAccelerator && state->extensions.translateAccelerator(qmsg);
}

HPS CreatePaintPs(HWND window, const std::vector<RECTL>& clip) {
  const PlatformState* state = Current();
  // 0 is also what the hook returns when it can make no presentation space, so callers have one
  // failure value to test.
  return state && state->extensions.createPaintPs ? state->extensions.createPaintPs(window, clip) : 0;
}

void DestroyPaintPs(HPS hps) {
  const PlatformState* state = Current();
  if (state && state->extensions.destroyPaintPs) state->extensions.destroyPaintPs(hps);
}

bool TopLevelIcon(HWND window, screen::PointerImage& icon) {
  const PlatformState* state = Current();
  // Whether `icon` is written is up to the hook; use it only after true.
  return state && state->extensions.topLevelIcon && state->extensions.topLevelIcon(window, icon);
}

void FocusWindowDisabled(HWND window) {
  const PlatformState* state = Current();
  if (state && state->extensions.focusWindowDisabled) state->extensions.focusWindowDisabled(window);
}

void RunIdleStep() {
  const PlatformState* state = Current();
  if (state && state->extensions.whenIdle) state->extensions.whenIdle();
}

}  // namespace pm::win
