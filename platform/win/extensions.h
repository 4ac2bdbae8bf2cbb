// What the folders above the window manager plug into it: the predefined control classes, the
// accelerator step of dispatch and a frame's icon (ctl), the presentation spaces that WinBeginPaint
// hands out (gpi), the dialog manager's focus rule for a disabled focus window (dlg), and the step
// WinGetMsg takes when the queue goes idle (introspect: the window tree file).
// start/ installs them when a thread first joins a platform, so that the window manager includes
// none of those folders. Internal to platform/.
#pragma once
#include <span>
#include <vector>

#include "pm_win.h"
#include "screen/screen_backend.h"

namespace pm::win {

// One predefined window class ("#1" frame, "#3" button ...).
struct PredefinedClass {
  PCSZ name;
  PFNWP procedure;
  ULONG style;
  ULONG windowData;  // bytes of window words; controls keep their state behind QWL_USER
};

struct Extensions {
  std::span<const PredefinedClass> classes;
  // Rewrites a WM_CHAR in place into the command of an accelerator table; true when one did.
  bool (*translateAccelerator)(QMSG& qmsg) = nullptr;
  // A paint PS on `window` drawing only into `clip` (surface coordinates of its top-level window),
  // 0 when none can be made; and its end.
  HPS (*createPaintPs)(HWND window, const std::vector<RECTL>& clip) = nullptr;
  void (*destroyPaintPs)(HPS hps) = nullptr;
  // The picture a top-level window shows the desktop as its icon (a frame's WM_SETICON pointer);
  // false when it has none.
  bool (*topLevelIcon)(HWND window, screen::PointerImage& icon) = nullptr;
  // The dialog manager's answer to disabling the focus window: the focus moves on.
  void (*focusWindowDisabled)(HWND window) = nullptr;
  // Runs each time WinGetMsg finds the queue empty, before it waits.
  void (*whenIdle)() = nullptr;
};

// Registers the classes and keeps the hooks in the running platform, once per platform.
void InstallExtensions(const Extensions& extensions);

// The hooks, for the dispatcher and for painting; inert until installed.
bool TranslateAccelerator(QMSG& qmsg);
HPS CreatePaintPs(HWND window, const std::vector<RECTL>& clip);
void DestroyPaintPs(HPS hps);
bool TopLevelIcon(HWND window, screen::PointerImage& icon);
void FocusWindowDisabled(HWND window);
void RunIdleStep();

}  // namespace pm::win
