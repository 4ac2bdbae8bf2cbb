// What crosses the picture button's files: the helpers more than one of them uses, and the handlers
// the window procedure (picbutton_data.cpp) hands its messages to. Layout and drawing are declared
// in picbutton_paint.h.
#pragma once

#include "gui_picbutton.h"

// The class and its data (picbutton_data.cpp).
// Hands a message on to the runtime's generic procedure, with WinDefWindowProc behind it.
MRESULT PicButtonPassOn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
ULONG PicButtonStyle(HWND hwnd);
void PicButtonSetStyle(HWND hwnd, ULONG style);
bool PicButtonIsPushButton(const PicButtonData* data);  // types 0 and 5
bool PicButtonIsStop(const PicButtonData* data, SHORT index);
// Line types and pattern symbols by index; -1 for an index outside its table.
LONG PicButtonLineType(SHORT index);
LONG PicButtonPattern(SHORT index);

// Layout (picbutton_layout.cpp).
bool PicButtonIsDisabled(HWND hwnd);
// An empty text counts as none.
bool PicButtonHasText(const PicButtonData* data);
// Automatic size and fill-parent.
void PicButtonAdjustSize(HWND hwnd, PicButtonData* data, SWP* swp);
void PicButtonParentResized(HWND hwnd);

// Animation (picbutton_animation.cpp): the timer, and the press animation with its stops.
void PicButtonStartTimer(HWND hwnd, const PicButtonData* data);
void PicButtonStopTimer(HWND hwnd, const PicButtonData* data);
void PicButtonTimerStep(HWND hwnd, PicButtonData* data);
SHORT PicButtonStopImage(const PicButtonData* data);
void PicButtonTransition(HWND hwnd, PicButtonData* data, bool animate);
// An input's request: set, carried out with animation, and the edge repainted.
void PicButtonRunRequest(HWND hwnd, PicButtonData* data, ULONG request);

// Input and notifications (picbutton_input.cpp).
void PicButtonPostNotify(HWND hwnd, USHORT code);
void PicButtonCheckGroup(HWND hwnd);
LONG PicButtonGroupCheckIndex(HWND hwnd);
MRESULT PicButtonMouseMove(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonButtonDown(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonButtonUp(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonChar(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonMatchMnemonic(const PicButtonData* data, MPARAM mp1);
MRESULT PicButtonDialogCode(HWND hwnd, const PicButtonData* data);
MRESULT PicButtonClick(HWND hwnd, PicButtonData* data);
MRESULT PicButtonQueryHilite(const PicButtonData* data);
MRESULT PicButtonSetHilite(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonSetCheck(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonSetDefault(HWND hwnd, PicButtonData* data, MPARAM mp1);
MRESULT PicButtonSetFocus(HWND hwnd, PicButtonData* data, MPARAM mp2);
// The focus indicator drawn outside WM_PAINT on `hps`, whose state it keeps: on gaining the focus,
// and after each timer step, whose image covers an indicator that lies on the image.
void PicButtonRedrawFocus(HWND hwnd, HPS hps, PicButtonData* data);
MRESULT PicButtonActivate(HWND hwnd, const PicButtonData* data, MPARAM mp1);
MRESULT PicButtonEnable(HWND hwnd, PicButtonData* data, MPARAM mp1);
