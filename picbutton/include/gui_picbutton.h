// GUIPICBUTTON: the runtime's button that shows one of a list of image slots (pointers, icons or
// bitmaps), with an optional line of text, a border and a 3-D edge. Its type, in the low three style
// bits, makes it a push button, a check box, a multi-state button, a radio button, a plain animation
// or a push button whose images run on a timer.
#pragma once
#include <cstdint>

#include "gui_image.h"
#include "pm_win.h"

inline constexpr const char* GUI_PICBUTTON_CLASS = "GUIPICBUTTON";

// Registers the class; the platform's result.
BOOL GuiRegisterPicButton(HAB hab);
MRESULT PicButtonWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- Styles: the low 16 bits of the window style ----------------------------------------------
inline constexpr ULONG PBS_TYPEMASK = 0x0007;  // read once, at creation
inline constexpr ULONG PBS_PUSHBUTTON = 0;
inline constexpr ULONG PBS_CHECKBOX = 1;
inline constexpr ULONG PBS_MULTISTATE = 2;
inline constexpr ULONG PBS_RADIOBUTTON = 3;
inline constexpr ULONG PBS_ANIMATION = 4;
inline constexpr ULONG PBS_ANIMATEDBUTTON = 5;
inline constexpr ULONG PBS_DEFAULT = 0x0008;          // default push button; set by BM_SETDEFAULT
inline constexpr ULONG PBS_NOPOINTERFOCUS = 0x0010;   // a click does not take the focus
inline constexpr ULONG PBS_AUTOSIZE = 0x0020;         // the window takes the current image's size
inline constexpr ULONG PBS_FILLPARENT = 0x0040;       // covers the parent's client area
inline constexpr ULONG PBS_TEXTCENTER = 0x0100;       // DT_CENTER
inline constexpr ULONG PBS_TEXTRIGHT = 0x0200;        // DT_RIGHT unless PBS_TEXTCENTER
inline constexpr ULONG PBS_TEXTVCENTER = 0x0400;      // DT_VCENTER
inline constexpr ULONG PBS_TEXTBOTTOM = 0x0800;       // DT_BOTTOM unless PBS_TEXTVCENTER
inline constexpr ULONG PBS_FRAMEDIMAGE = 0x1000;      // the edge frames the image alone
inline constexpr ULONG PBS_DISABLEDIMAGE = 0x2000;    // with 2+ slots, slot 0 shows while disabled
inline constexpr ULONG PBS_IMAGEBESIDETEXT = 0x4000;  // the image keeps its size beside the text
inline constexpr ULONG PBS_OWNERDRAW = 0x8000;        // parts are offered to the owner (WM_DRAWITEM)

// ---- Image slot flags ---------------------------------------------------------------------------
inline constexpr ULONG PBI_INVERT = 0x0002;
inline constexpr ULONG PBI_HALFTONE = 0x0004;
inline constexpr ULONG PBI_TILE = 0x0008;
inline constexpr ULONG PBI_STRETCH = 0x0010;  // bitmaps only
inline constexpr ULONG PBI_STOP = 0x0020;     // a check state's resting image; an animation's stop
inline constexpr ULONG PBI_HCENTER = 0x0100;
inline constexpr ULONG PBI_RIGHT = 0x0200;
inline constexpr ULONG PBI_VCENTER = 0x0400;
inline constexpr ULONG PBI_BOTTOM = 0x0800;
// The flags of a slot that WM_GUISETIMAGE adds: bit 0 (no effect), centred both ways.
inline constexpr ULONG PBI_NEWSLOT = 0x0501;

// ---- Button state bits --------------------------------------------------------------------------
inline constexpr ULONG PBST_UP = 0x0002;
inline constexpr ULONG PBST_DOWN = 0x0004;
inline constexpr ULONG PBST_CLICK = 0x0008;   // request: release with a click
inline constexpr ULONG PBST_PRESS = 0x0010;   // request: press
inline constexpr ULONG PBST_CANCEL = 0x0020;  // request: release without a click
inline constexpr ULONG PBST_TRACKING = 0x1000;

// ---- Notifications: WM_CONTROL to the owner, mp1 = (code << 16) | id, mp2 = 0 --------------------
inline constexpr USHORT PBN_CLICKED = 1;    // posted
inline constexpr USHORT PBN_FRAME = 2;      // posted, type 4, every timer step
inline constexpr USHORT PBN_STOP = 3;       // posted, types 4 and 5, at a stop or the first image
inline constexpr USHORT PBN_MOUSEMOVE = 4;  // sent

// ---- Owner-drawn parts (OWNERITEM.idItem of WM_DRAWITEM) -----------------------------------------
inline constexpr ULONG PBDI_EMPHASIS = 1;
inline constexpr ULONG PBDI_BORDER = 2;
inline constexpr ULONG PBDI_EDGE = 3;
inline constexpr ULONG PBDI_IMAGE = 4;
inline constexpr ULONG PBDI_TEXT = 5;
inline constexpr ULONG PBDI_TEXTAREA = 6;
inline constexpr ULONG PBDI_FOCUS = 7;

// ---- Class properties (WM_GUIGETPROPERTY / WM_GUISETPROPERTY) ------------------------------------
inline constexpr ULONG PROP_PIC_LINETYPE = 15;
inline constexpr ULONG PROP_PIC_BORDERWIDTH = 16;
inline constexpr ULONG PROP_PIC_EDGEWIDTH = 17;
inline constexpr ULONG PROP_PIC_PATTERN = 18;
inline constexpr ULONG PROP_PIC_SPARE1 = 19;
inline constexpr ULONG PROP_PIC_SPARE2 = 20;
inline constexpr ULONG PROP_PIC_INTERVAL = 21;
inline constexpr ULONG PROP_PIC_IMAGECOUNT = 22;  // read only
inline constexpr ULONG PROP_PIC_SPARE3 = 23;
inline constexpr ULONG PROP_PIC_SPARE4 = 24;
inline constexpr ULONG PROP_PIC_CURRENTIMAGE = 26;
inline constexpr ULONG PROP_PIC_XOFFSET = 27;
inline constexpr ULONG PROP_PIC_YOFFSET = 28;
inline constexpr ULONG PROP_PIC_STOPCOUNT = 29;   // read only
inline constexpr ULONG PROP_PIC_CHECKSTATE = 30;  // set through BM_SETCHECK

// ---- Control data of a template ---------------------------------------------------------------
// A 24-byte header of 16-bit little-endian fields, then `imageCount` 6-byte image entries.
inline constexpr USHORT PICBUTTON_CTLDATA_TAG = 30;

struct PicButtonCtlImage {
  SHORT id;     // resource id; -1 in entry 0: no image is loaded at all
  SHORT flags;  // PBI_*
  SHORT kind;   // GUI_IMAGE_*
};

struct PicButtonCtlData {
  USHORT length;  // 24 + 6 x image count
  USHORT tag;     // PICBUTTON_CTLDATA_TAG, else the block is ignored
  SHORT lineTypeIndex;
  SHORT borderWidth;
  SHORT edgeWidth;
  SHORT patternIndex;
  SHORT spare1;
  SHORT spare2;
  SHORT interval;  // ms; 0: no timer
  SHORT imageCount;
  SHORT spare3;
  SHORT spare4;
  // PicButtonCtlImage images[imageCount] follow.
};
static_assert(sizeof(PicButtonCtlImage) == 6);
static_assert(sizeof(PicButtonCtlData) == 24);

// ---- Per-window data, at the window word GUI_PICBUTTON_DATA_WORD ------------------------------------
struct PicButtonImage {
  ULONG flags;      // PBI_*
  GuiImage image;   // the slot's own reference; empty for no image
  ULONG drawFlags;  // DP_* or DBM_* by the image's kind
  LONG cx, cy;      // pels; 0 by 0 until measured
};

struct PicButtonData {
  USHORT type;  // PBS_PUSHBUTTON ... PBS_ANIMATEDBUTTON
  char* text;   // private copy of the window text, or null
  SHORT lineTypeIndex;
  SHORT borderWidth;
  SHORT edgeWidth;  // negative: the edge looks sunken at rest
  SHORT patternIndex;
  LONG spare1, spare2;
  LONG spare3, spare4;
  LONG xOffset, yOffset;
  LONG interval;  // ms
  SHORT imageCount;
  SHORT stopCount;    // stops from firstImage on
  SHORT firstImage;   // 1 with PBS_DISABLEDIMAGE and two or more slots, else 0
  ULONG buttonState;  // PBST_*
  SHORT checkState;
  SHORT currentImage;
  ULONG hasFocus;
  SHORT effectiveEdge;  // edgeWidth with the sign of the current look
  ULONG textFlags;      // DT_*
  POINTL gap;           // 2 by 2 dialog units in pels
  RECTL rcWindow, rcBorder, rcEdge, rcContent, rcText, rcTextPressed, rcImageWell, rcImage, rcImagePressed;
  POINTL focusTopLeft, focusTopRight, focusBottomRight, focusBottomLeft;
  RECTL rcFocus, rcTextNow, rcImageNow;
  ULONG colours[8];          // RGB, PICBUTTON_COLOUR_* slots
  PicButtonImage images[1];  // imageCount slots; room for at least one
};

// Colour slots of PicButtonData::colours.
inline constexpr int PICBUTTON_COLOUR_FOREGROUND = 0;
inline constexpr int PICBUTTON_COLOUR_FACE = 1;
inline constexpr int PICBUTTON_COLOUR_SHADOW = 2;
inline constexpr int PICBUTTON_COLOUR_HIGHLIGHT = 3;
inline constexpr int PICBUTTON_COLOUR_DEFAULT = 4;
inline constexpr int PICBUTTON_COLOUR_BORDER = 5;
inline constexpr int PICBUTTON_COLOUR_BACKGROUND = 6;
inline constexpr int PICBUTTON_COLOUR_FOCUS = 7;

// The window's data block, or null before creation completes and after destruction.
PicButtonData* PicButtonDataOf(HWND hwnd);
