// GuiGenericProc: the runtime messages and the generic properties for any window, ahead of the
// window's default procedure.
#include "gui_bounded_copy.h"
#include "gui_dispatch.h"
#include "gui_generic_properties.h"
#include "gui_image.h"
#include "gui_messages.h"
#include "gui_pointer.h"
#include "gui_window_def.h"
#include "gui_window_words.h"
#include "pm_pointer.h"

namespace {

MRESULT PassOn(PFNWP defaultProc, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return defaultProc ? defaultProc(hwnd, msg, mp1, mp2) : nullptr;
}

// The position and size at creation; the pointer image starts empty.
void RecordCreation(HWND hwnd) {
  const LONG index = GuiDataIndex(hwnd);
  if (index < 0) return;
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  WinSetWindowUShort(hwnd, index + GUI_WW_X, static_cast<USHORT>(swp.x));
  WinSetWindowUShort(hwnd, index + GUI_WW_Y, static_cast<USHORT>(swp.y));
  WinSetWindowUShort(hwnd, index + GUI_WW_CX, static_cast<USHORT>(swp.cx));
  WinSetWindowUShort(hwnd, index + GUI_WW_CY, static_cast<USHORT>(swp.cy));
  WinSetWindowPtr(hwnd, index + GUI_WW_POINTER_IMAGE, nullptr);
}

void ReleaseWindowPointer(HWND hwnd) {
  GuiImage* image = GuiWindowPointerImage(hwnd);
  if (!image) return;
  GuiReleasePointerImage(image);
  WinSetWindowPtr(hwnd, GuiDataIndex(hwnd) + GUI_WW_POINTER_IMAGE, nullptr);
}

// The pointer a control asks its owner for: the owner's own, else the control's, else the default.
MRESULT ControlPointer(PFNWP defaultProc, HWND hwnd, MPARAM mp1, MPARAM mp2) {
  if (const HPOINTER own = GuiPointerOf(hwnd)) return MRFROMLONG(own);
  const HWND control = WinWindowFromID(hwnd, SHORT1FROMMP(mp1));
  if (control && GuiDataIndex(control) > 0) {
    const GuiImage* image = GuiWindowPointerImage(control);
    if (image && GuiImageHandle(image)) return MRFROMLONG(GuiImageHandle(image));
  }
  return PassOn(defaultProc, hwnd, WM_CONTROLPOINTER, mp1, mp2);
}

// The window's own procedure sees the movement first (list box drags, button tracking); then the
// parent's pointer wins over the window's own.
MRESULT MouseMove(PFNWP defaultProc, HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const MRESULT answer = PassOn(defaultProc, hwnd, WM_MOUSEMOVE, mp1, mp2);
  HPOINTER pointer = GuiPointerOf(WinQueryWindow(hwnd, QW_PARENT));
  if (!pointer) pointer = GuiPointerOf(hwnd);
  if (!pointer) return answer;
  WinSetPointer(HWND_DESKTOP, pointer);
  return MRFROMLONG(TRUE);
}

void Describe(PFNWP defaultProc, HWND hwnd, GuiWindowDef* def) {
  if (!def) return;
  GuiCopyBounded(def->typeName, sizeof def->typeName, "Unknown");
  def->resourceId = WinQueryWindowUShort(hwnd, QWS_ID);
  def->hwndFrame = hwnd;
  def->hwndClient = hwnd;
  def->hwndParent = WinQueryWindow(hwnd, QW_PARENT);
  def->windowProc = defaultProc;
}

}  // namespace

MRESULT GuiGenericProc(PFNWP defaultProc, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: RecordCreation(hwnd); break;
    case WM_DESTROY: ReleaseWindowPointer(hwnd); break;
    case WM_CONTROLPOINTER: return ControlPointer(defaultProc, hwnd, mp1, mp2);
    case WM_MOUSEMOVE: return MouseMove(defaultProc, hwnd, mp1, mp2);
    case WM_GUIDATAINDEX: return MRFROMLONG(0);
    case WM_GUIGETWINDOW: Describe(defaultProc, hwnd, static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2))); return nullptr;
    case WM_GUIGETPROPERTY: return GuiGetGenericProperty(hwnd, mp1, mp2);
    case WM_GUISETPROPERTY: return GuiSetGenericProperty(hwnd, mp1, mp2);
    default: break;
  }
  return PassOn(defaultProc, hwnd, msg, mp1, mp2);
}
