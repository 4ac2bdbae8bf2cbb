// Ids of the runtime's window test templates (runtime_window_test.rc).
#pragma once

#define RUNTIME_WINDOW_TEST_MODULE 80  // the MODULE of this script in tests/runtime/CMakeLists.txt

#define WIN_MAIN 500         // a "Frame" with menu, accelerators and icon
#define WIN_DIALOG 501       // a "Dialog"
#define WIN_BARE 502         // a "Frame" whose client has no tab stop
#define WIN_TALL_FRAME 503   // a "Frame" whose top control reaches above its client area
#define WIN_TALL_DIALOG 504  // a "Dialog" whose top control, hidden, reaches above its client area
#define WIN_MISSING 599      // no such template

#define CTL_BUTTON 510
#define CTL_LIST 511
#define CTL_LABEL 512
#define CTL_TOP 513
#define CMD_OPEN 520
#define PTR_IMAGE 530
