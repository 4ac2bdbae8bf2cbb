// Loading, keeping and releasing the images of statics and buttons.
#include "gui_control_images.h"

#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_def.h"
#include "gui_window_words.h"
#include "pm_bitmap.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

HMODULE GuiOwnerResourceModule(HWND owner) {
  GuiWindowDef def{};
  if (owner) GuiRuntimeSend(owner, WM_GUIGETWINDOW, MPVOID, MPFROMP(&def));
  return def.resourceModule;
}

LHANDLE GuiLoadControlImage(GuiControlImageKind kind, HMODULE module, ULONG id) {
  if (kind == GuiControlImageKind::Pointer) return WinLoadPointer(HWND_DESKTOP, module, id);
  const HPS desktop = WinGetPS(HWND_DESKTOP);
  const HBITMAP bitmap = GpiLoadBitmap(desktop, module, id, 0, 0);
  WinReleasePS(desktop);
  return bitmap;
}

void GuiKeepControlImage(HWND hwnd, LHANDLE image) {
  const LONG index = GuiDataIndex(hwnd);
  if (index >= 0) WinSetWindowULong(hwnd, index + GUI_WW_IMAGE, image);
}

void GuiReleaseControlImage(HWND hwnd, GuiControlImageKind kind) {
  const LONG index = GuiDataIndex(hwnd);
  if (index < 0) return;
  const LHANDLE image = WinQueryWindowULong(hwnd, index + GUI_WW_IMAGE);
  if (!image) return;
  if (kind == GuiControlImageKind::Pointer)
    WinDestroyPointer(image);
  else
    GpiDeleteBitmap(image);
  WinSetWindowULong(hwnd, index + GUI_WW_IMAGE, 0);
}
