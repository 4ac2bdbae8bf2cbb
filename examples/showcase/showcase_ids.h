// Ids of the showcase's dialog, menu, accelerator table, pointer and controls: shared by the program
// and its resource script.
#pragma once

#define ID_SHOWCASE 100
#define ID_APP_POINTER 101

#define IDM_FILE 110
#define IDM_MESSAGE 111
#define IDM_EXIT 112
#define IDM_OPTIONS 120
#define IDM_CHECKED 121
#define IDM_DISABLED 122

#define IDC_TITLE 200
#define IDC_GROUP_BUTTONS 201
#define IDC_PUSH 202
#define IDC_DEFAULT 203
#define IDC_CHECK 204
#define IDC_AUTOCHECK 205
#define IDC_RADIO1 206
#define IDC_RADIO2 207
#define IDC_3STATE 208
#define IDC_GROUP_TEXT 210
#define IDC_ENTRY 211
#define IDC_ENTRY_LABEL 212
#define IDC_MLE 213
#define IDC_LIST 220
#define IDC_MULTILIST 221
#define IDC_COMBO_SIMPLE 222
#define IDC_COMBO_DROPDOWN 223
#define IDC_COMBO_LIST 224
#define IDC_HSCROLL 230
#define IDC_VSCROLL 231
#define IDC_ICON 232
#define IDC_FRAME_RECT 233
#define IDC_STATUS 240
#define IDC_CLOCK 241
