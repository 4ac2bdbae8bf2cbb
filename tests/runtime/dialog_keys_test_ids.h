// Ids of the keyboard and menu test templates (dialog_keys_test.rc).
#pragma once

#define DIALOG_KEYS_TEST_MODULE 86  // the MODULE of this script in tests/runtime/CMakeLists.txt

#define WIN_KEYS 600  // a "Frame" whose client has labels, an entry field, groups and push buttons

#define CTL_NAME_LABEL 601
#define CTL_NAME 602
#define CTL_RED 603
#define CTL_GREEN 604
#define CTL_BLUE 605
#define CTL_LOUD 606
#define CTL_SOFT 607
#define CTL_APPLY 608
#define CTL_OK 609
#define CTL_ZAP 610

#define CMD_FILE 620
#define CMD_SAVE 621
#define CMD_EXPORT 622
#define CMD_RECENT 623
#define CMD_TOOLS 624
#define CMD_HELP 625
