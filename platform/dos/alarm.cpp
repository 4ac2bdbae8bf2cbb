// WinAlarm: the system's alert sounds, each a short sequence of tones through DosBeep.
#include "base/alarm_tones.h"
#include "pm_dos.h"
#include "pm_msgbox.h"
#include "pm_win.h"
#include "win/errors.h"
#include "win/window_access.h"

BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType) {
  using namespace pm::win;
  if (!Current()) return FALSE;
  const HWND desktop = Resolve(hwndDesktop);
  if (!desktop || desktop != Current()->desktop) return Fail(PMERR_INVALID_HWND, FALSE);
  const auto tones = pm::base::AlarmTones(rgfType);
  if (tones.empty()) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  for (const pm::base::AlarmTone& tone : tones) DosBeep(tone.frequency, tone.milliseconds);
  return TRUE;
}
