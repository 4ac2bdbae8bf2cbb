// One pointer or icon: what WinCreatePointerIndirect was given (with the pointer's own copies of
// the bitmaps) and the shape derived from it for drawing and for the screen. Internal to platform/gpi.
#pragma once
#include "pm_pointer.h"
#include "screen/screen_backend.h"

namespace pm::gpi {

struct Pointer {
  HPOINTER handle = 0;
  POINTERINFO info{};          // hbm* are the pointer's own bitmaps, deleted with it
  screen::PointerImage image;  // from hbmPointer and hbmColor
  screen::PointerImage mini;   // from the mini bitmaps; width 0 when there are none
  bool shared = false;         // a system pointer handed out with fLoad FALSE: never destroyed
};

}  // namespace pm::gpi
