// The tones of the system's alert sounds (WinAlarm). Internal to platform/.
#pragma once
#include <span>

#include "pm_msgbox.h"

namespace pm::base {

struct AlarmTone {
  ULONG frequency;
  ULONG milliseconds;
};

// The tones of WA_WARNING, WA_NOTE or WA_ERROR in order; none for any other type.
std::span<const AlarmTone> AlarmTones(ULONG type);

}  // namespace pm::base
