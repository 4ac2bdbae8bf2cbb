// Ids of the standard-window test templates (standard_window_test.rc).
#pragma once

#define STANDARD_WINDOW_TEST_MODULE 71  // the MODULE of this script in tests/platform/CMakeLists.txt

#define STD_MAIN 300
#define STD_DIALOG 301
#define STD_BUTTON 310
#define STD_LIST 311
#define STD_OPEN 320
