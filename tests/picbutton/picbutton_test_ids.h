// Ids of the picture button test templates and images (picbutton_test.rc).
#pragma once

#define PB_MAIN_DIALOG 700     // the main window's animated button in a dialog
#define PB_CONTROL_DIALOG 701  // controls of every type from templates
#define PB_ANIMATED 3004
#define PB_PICTURE 3006
#define PB_NO_CTLDATA 3010
#define PB_IMAGE_1 1001  // images of the animated button, as the program numbers them
#define PB_IMAGE_2 1002
#define PB_IMAGE_3 1003
#define PB_IMAGE_4 1004
#define PB_IMAGE_ABOUT 1000
