// Accelerator tables kept by handle, the queue's table, and the translation of a WM_CHAR by one
// table. Internal to the platform.
#pragma once
#include <vector>

#include "pm_menu.h"
#include "pm_win.h"

namespace pm::ctl {

struct AccelTableRecord {
  USHORT codepage = 0;
  std::vector<ACCEL> entries;
};

HACCEL CreateAccelTable(USHORT codepage, std::vector<ACCEL> entries);
const AccelTableRecord* FindAccelTable(HACCEL haccel);

// The entry of `entries` that the WM_CHAR in `qmsg` presses, or null.
const ACCEL* MatchAccelerator(const std::vector<ACCEL>& entries, const QMSG& qmsg);

// Turns the WM_CHAR in `qmsg` into the command of the matching entry of `table`, addressed to
// `target`; false (and `qmsg` untouched) when no entry matches or the command's menu item is disabled.
bool TranslateWithTable(HWND target, const std::vector<ACCEL>& table, QMSG& qmsg);

// The keys every frame knows: Alt+F4 closes, F10 and a lone Alt open the action bar ...
const std::vector<ACCEL>& SystemAccelerators();

}  // namespace pm::ctl
