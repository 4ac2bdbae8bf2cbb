// Ids of the program's resources (kestrov2.rc) and of the controls its code reaches.
#pragma once

// Pointers: the About picture and the four images of the main window's animated button.
#define PTR_ABOUT 1000
#define PTR_ANIMATION_1 1001
#define PTR_ANIMATION_2 1002
#define PTR_ANIMATION_3 1003
#define PTR_ANIMATION_4 1004

// Menu commands of the main window.
#define CMD_CONFIGURE 2000
#define CMD_ABOUT 2001

// The main window: template, menu and accelerator table 3000.
#define WIN_MAIN 3000
#define MAIN_DUE_LIST 3001
#define MAIN_DATE_HEADING 3002
#define MAIN_MESSAGE_HEADING 3003
#define MAIN_ANIMATED_BUTTON 3004

// The About dialog.
#define WIN_ABOUT 3005
#define ABOUT_PICTURE 3006

// The Configure dialog.
#define WIN_CONFIGURE 3009
#define CONFIGURE_EVENT_LIST 3001
#define CONFIGURE_DATE_HEADING 3002
#define CONFIGURE_SORT_LIST 3010
#define CONFIGURE_LEAD_DAYS 3011
#define CONFIGURE_SOUND 3012
#define CONFIGURE_DAY 3013
#define CONFIGURE_MONTH 3014
#define CONFIGURE_YEAR 3015
#define CONFIGURE_TEXT 3016
#define CONFIGURE_ADD 3017
#define CONFIGURE_DELETE 3018
#define CONFIGURE_SAVE 3019
#define CONFIGURE_ABORT 3020
#define CONFIGURE_RESORT 3021
#define CONFIGURE_MESSAGE_HEADING 3022
