// The sdl screen is a module of its own (kestrova2-sdl-screen.so), loaded at its first need, so
// that a run that never shows a window, plays no tone and uses no clipboard never loads SDL and the
// libraries it brings. This is the one entry the program looks up in it, and where it looks.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "screen/screen_backend.h"
#include "screen/sdl_x_display.h"

namespace pm::screen {

inline constexpr const char* kSdlModuleFile = "kestrova2-sdl-screen.so";
inline constexpr const char* kSdlModuleEntry = "KestrovaOpenSdlScreen";

// The entry: the sdl screen on the X display `xDisplay` (measured with ProbeXDisplay; SDL's video
// starts at its first need), or, with `xDisplay` null, on the driver SDL chooses, started now.
// nullptr with the reason in `error`. The caller owns the result.
using OpenSdlScreenEntry = ScreenBackend* (*)(const XDisplayProbe* xDisplay, std::string* error);

// Where the module is looked for, in order: beside the program, in the installation's library
// folder for it (relative to the program's bin folder), and where the build put it.
std::vector<std::string> SdlModuleFolders();

// The first of `folders` that holds the module, as a path; empty, with a reason that names the
// folders, when none does.
std::string FindSdlModule(const std::vector<std::string>& folders, std::string& error);

// Loads the module at `path` and opens the screen through its entry; nullptr with the reason.
std::unique_ptr<ScreenBackend> OpenSdlScreen(const std::string& path, const XDisplayProbe* xDisplay,
                                             std::string& error);

}  // namespace pm::screen
