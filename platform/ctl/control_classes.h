// The predefined window classes ("#1" frame, "#3" button ...): name, procedure, class style and
// window-data size. The window manager registers every entry when a platform starts.
#pragma once
#include <span>

#include "pm_win.h"

namespace pm::ctl {

struct PredefinedClass {
  PCSZ name;
  PFNWP procedure;
  ULONG style;
  ULONG windowData;  // bytes of window words; controls keep their state behind QWL_USER
};

std::span<const PredefinedClass> PredefinedClasses();

}  // namespace pm::ctl
