// The accelerator step of message dispatch: a WM_CHAR becomes WM_COMMAND, WM_SYSCOMMAND or WM_HELP
// when the tables of the frames around its window, or the queue's table, hold the key.
#pragma once
#include "pm_win.h"

namespace pm::ctl {

// Rewrites `qmsg` in place and returns true when a table translated it.
bool TranslateAccelerator(QMSG& qmsg);

}  // namespace pm::ctl
