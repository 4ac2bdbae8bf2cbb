// WinInitialize and WinTerminate. A thread joins the running platform; in a program where no test
// started one, WinInitialize starts a platform on the default backend and WinTerminate stops it.
// The first join of each platform installs what the folders above the window manager add to it.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "ctl/accel_translate.h"
#include "ctl/control_classes.h"
#include "ctl/frame_state.h"
#include "dlg/dialog_focus.h"
#include "gpi/font_metrics_cache.h"
#include "gpi/window_ps.h"
#include "introspect/tree_file.h"
#include "start/default_backend.h"
#include "win/anchor_block.h"
#include "win/extensions.h"
#include "win/platform_instance.h"

namespace pm::start {
namespace {

std::unique_ptr<screen::ScreenBackend> ownBackend;  // of the platform WinInitialize started

bool StartOnDefaultBackend() {
  std::string error;
  std::unique_ptr<screen::ScreenBackend> backend = OpenDefaultBackend(error);
  if (!backend) {
    std::fprintf(stderr, "%s: cannot open the display: %s\n", program_invocation_short_name, error.c_str());
    return false;
  }
  ownBackend = std::move(backend);
  // A program on the desktop keeps its dialog font's measures between runs (tests choose their own).
  gpi::UseFontMetricsCacheFile(gpi::UserFontMetricsCacheFile());
  PlatformStart(*ownBackend);
  return true;
}

bool RunsOnOwnBackend() { return ownBackend && PlatformRunning() && &Backend() == ownBackend.get(); }

}  // namespace
}  // namespace pm::start

using namespace pm;

HAB WinInitialize(ULONG) {
  if (!PlatformRunning() && !start::StartOnDefaultBackend()) return 0;
  win::InstallExtensions({ctl::PredefinedClasses(), ctl::TranslateAccelerator, gpi::CreatePaintPresentationSpace,
                          gpi::DestroyPaintPresentationSpace, ctl::FrameIconImage, dlg::PassFocusFromDisabled,
                          introspect::WriteTreeFileWhenChanged});
  return win::JoinAnchorBlock();
}

BOOL WinTerminate(HAB hab) {
  if (!win::LeaveAnchorBlock(hab)) return FALSE;
  if (start::RunsOnOwnBackend()) {
    PlatformStop();
    start::ownBackend.reset();
  }
  return TRUE;
}
