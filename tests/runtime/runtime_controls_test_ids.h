// Ids of the control tests' templates (runtime_controls_test.rc).
#pragma once

#define RUNTIME_CONTROLS_TEST_MODULE 81  // the MODULE of this script in tests/runtime/CMakeLists.txt

#define WIN_CONTROLS 600  // a "Frame" with one control of every runtime class
#define DLG_CONTROLS 601  // a "Dialog"

#define CTL_TEXT 610
#define CTL_EMPTY_TEXT 611
#define CTL_GROUP 612
#define CTL_RECT 613
#define CTL_SYSICON 614
#define CTL_ICON 615
#define CTL_MISSING_ICON 616
#define CTL_BITMAP 617
#define CTL_ODD_STATIC 618
#define CTL_PUSH 620
#define CTL_DEFAULT 621
#define CTL_CHECK 622
#define CTL_RADIO 623
#define CTL_3STATE 624
#define CTL_USER 625
#define CTL_ICON_BUTTON 626
#define CTL_ENTRY 630
#define CTL_LISTBOX 631
#define CTL_COMBO 632
#define CTL_MLE 633
#define CTL_VSCROLL 634
#define CTL_HSCROLL 635
#define CTL_DIALOG_LIST 640
#define CMD_FIRST 650

#define PTR_CONTROL 660  // "#660" in the icon button's text
#define PTR_MISSING 661  // no such pointer
