// The icon a frame shows the desktop: the shape of the pointer it was given with WM_SETICON.
#include "ctl/frame_state.h"
#include "gpi/bitmap_state.h"
#include "gpi/pointer_object.h"
#include "win/window_access.h"

namespace pm::ctl {

bool FrameIconImage(HWND window, screen::PointerImage& icon) {
  const win::Window* w = win::Lookup(window);
  if (!w || !w->windowClass || w->windowClass->name != WC_FRAME) return false;
  const FrameState* state = FrameStateOf(window);
  const gpi::Pointer* pointer = state && state->icon ? gpi::FindPointer(state->icon) : nullptr;
  if (!pointer || pointer->image.width <= 0) return false;
  icon = pointer->image;
  return true;
}

}  // namespace pm::ctl
