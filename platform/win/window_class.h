// Class registrations. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

const WindowClass* FindClass(PCSZ name);
// The predefined PM classes with their control procedures, and the classes of the desktop and the
// object window. Called by PlatformStart.
void RegisterPredefinedClasses(PlatformState& state);

inline constexpr PCSZ kDesktopClass = "#Desktop";
inline constexpr PCSZ kObjectClass = "#Object";

}  // namespace pm::win
