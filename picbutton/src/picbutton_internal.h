// The picture button's handlers, one file each, called by PicButtonWndProc with the window's block.
#pragma once
#include <cstddef>

#include "gui_picbutton.h"

// Hands a message on to the runtime's generic procedure, with WinDefWindowProc behind it.
MRESULT PicButtonPassOn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void PicButtonSetData(HWND hwnd, PicButtonData* data);
ULONG PicButtonStyle(HWND hwnd);
void PicButtonSetStyle(HWND hwnd, ULONG style);
bool PicButtonIsPushButton(const PicButtonData* data);  // types 0 and 5
// The control's rectangle invalidated in its parent, children included (the parent repaints it).
void PicButtonInvalidateInParent(HWND hwnd);

// Creation and destruction (picbutton_create.cpp); the control data (picbutton_ctldata.cpp).
MRESULT PicButtonCreate(HWND hwnd, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonDestroy(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
// The settings of a control data block, validated; `imageCount` is what the block's length holds.
struct PicButtonSettings {
  SHORT lineTypeIndex, borderWidth, edgeWidth, patternIndex;
  SHORT spare1, spare2, spare3, spare4;
  SHORT interval;
  SHORT imageCount;
  bool fromBlock;  // false: the defaults, the block was missing, short or of another tag
};
PicButtonSettings PicButtonReadCtlData(const void* block);
// Entry i of a block PicButtonReadCtlData accepted with at least i + 1 images.
PicButtonCtlImage PicButtonCtlDataImage(const void* block, SHORT i);

// Window text (picbutton_text.cpp). A copy of `length` characters, or null for none or no memory.
char* PicButtonCopyText(const char* text, ULONG length);
MRESULT PicButtonSetWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonQueryWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);

// Layout (picbutton_layout.cpp).
bool PicButtonIsDisabled(HWND hwnd);
// An empty text counts as none.
bool PicButtonHasText(const PicButtonData* data);
// Automatic size and fill-parent.
void PicButtonAdjustSize(HWND hwnd, PicButtonData* data, SWP* swp);
void PicButtonParentResized(HWND hwnd);

// Properties (picbutton_properties.cpp).
MRESULT PicButtonGetProperty(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonSetProperty(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
// Line types and pattern symbols by index; -1 for a value the tables do not hold.
LONG PicButtonLineType(SHORT index);
LONG PicButtonPattern(SHORT index);
SHORT PicButtonLineTypeIndex(LONG lineType);
SHORT PicButtonPatternIndex(LONG pattern);

// Image slots (picbutton_slots.cpp).
// The bytes of a block with `imageCount` slots (room for one at least); a new zero-filled block, or null.
std::size_t PicButtonDataSize(SHORT imageCount);
PicButtonData* PicButtonAllocData(SHORT imageCount);
void PicButtonMeasureSlot(PicButtonImage* slot);
bool PicButtonIsStop(const PicButtonData* data, SHORT index);
SHORT PicButtonCountStops(const PicButtonData* data);
MRESULT PicButtonSetImage(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonQueryImage(PicButtonData* data, MPARAM mp1);
MRESULT PicButtonSetImageFlags(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2);
MRESULT PicButtonQueryImageFlags(PicButtonData* data, MPARAM mp1);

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
MRESULT PicButtonActivate(HWND hwnd, const PicButtonData* data, MPARAM mp1);
MRESULT PicButtonEnable(HWND hwnd, PicButtonData* data, MPARAM mp1);
