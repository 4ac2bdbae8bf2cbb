// Ids of the frame, menu and accelerator test resources (frame_test.rc, module 69).
#pragma once

#define FRAME_TEST_MODULE 69
#define ID_MAIN 1
#define ID_FILE 100
#define ID_OPEN 101
#define ID_SAVE 102
#define ID_EXIT 103
#define ID_EDIT 200
#define ID_UNDO 201
#define ID_WRAP 202
#define ID_PASTE 203
#define ID_HELPITEM 300
#define ID_DIALOG 2
#define ID_OPTIONS 400
#define ID_RESET 401
