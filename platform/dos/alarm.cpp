// WinAlarm: the system's alert sounds, each a short sequence of tones through DosBeep.
#include <span>

#include "pm_dos.h"
#include "pm_msgbox.h"
#include "pm_win.h"
#include "win/errors.h"
#include "win/window_access.h"

namespace {

struct Tone {
  ULONG frequency;
  ULONG milliseconds;
};

constexpr Tone kWarning[] = {{880, 70}, {660, 90}};
constexpr Tone kNote[] = {{1000, 60}};
constexpr Tone kError[] = {{440, 90}, {330, 90}, {220, 140}};

std::span<const Tone> TonesOf(ULONG type) {
  switch (type) {
    case WA_WARNING: return kWarning;
    case WA_NOTE: return kNote;
    case WA_ERROR: return kError;
    default: return {};
  }
}

}  // namespace

BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType) {
  using namespace pm::win;
  if (!Current()) return FALSE;
  const HWND desktop = Resolve(hwndDesktop);
  if (!desktop || desktop != Current()->desktop) return Fail(PMERR_INVALID_HWND, FALSE);
  const std::span<const Tone> tones = TonesOf(rgfType);
  if (tones.empty()) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  for (const Tone& tone : tones) DosBeep(tone.frequency, tone.milliseconds);
  return TRUE;
}
