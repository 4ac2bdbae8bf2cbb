// The runtime's record of a loaded frame, at its window pointer QWL_USER: allocated zero-filled by
// GuiLoadWindow, released with everything it holds when the frame is destroyed.
#pragma once
#include "pm_win.h"

struct GuiImage;

struct GuiWindowRecord {
  PFNWP oldFrameProc;      // the frame's procedure before GuiFrameProc; gets what GuiFrameProc leaves
  ULONG frameId;           // the frame's window id at loading time
  GuiImage* framePointer;  // PROP_POINTER of the frame or dialog (a heap reference), or null
  HACCEL accelTable;       // the accelerator table loaded for the window, or 0
  HPOINTER icon;           // the icon loaded for the window, or 0
};

// The record of `frame`, or null for a window the loader did not set up.
GuiWindowRecord* GuiWindowRecordOf(HWND frame);
