// Class registrations. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

const WindowClass* FindClass(PCSZ name);
// The classes of the desktop and the object window. Called by PlatformStart; the control classes
// come with the extensions (win/extensions.h).
void RegisterRootClasses(PlatformState& state);

inline constexpr PCSZ kDesktopClass = "#Desktop";
inline constexpr PCSZ kObjectClass = "#Object";

}  // namespace pm::win
