// The predefined window classes ("#1" frame, "#3" button ...): name, procedure, class style and
// window-data size. start/ installs them into the window manager when a thread joins a platform.
#pragma once
#include <span>

#include "win/extensions.h"

namespace pm::ctl {

using win::PredefinedClass;

std::span<const PredefinedClass> PredefinedClasses();

}  // namespace pm::ctl
