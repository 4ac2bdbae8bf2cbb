// The class procedure steps the seven runtime control classes share.
#include "gui_control_class.h"

#include "gui_application.h"
#include "gui_bounded_copy.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_words.h"

namespace {

bool QueryPlatformClass(HAB hab, GuiControlClass& cls) {
  return WinQueryClassInfo(hab, cls.platformClass, &cls.platform);
}

void Describe(const GuiControlClass& cls, HWND hwnd, GuiWindowDef* def) {
  if (!def) return;
  def->resourceId = WinQueryWindowUShort(hwnd, QWS_ID);
  def->hwndFrame = hwnd;
  def->hwndClient = hwnd;
  def->hwndParent = WinQueryWindow(hwnd, QW_PARENT);
  def->windowProc = cls.procedure;
  if (const char* name = cls.typeName(WinQueryWindowULong(hwnd, QWL_STYLE)))
    GuiCopyBounded(def->typeName, sizeof def->typeName, name);
}

}  // namespace

BOOL GuiRegisterControlClass(HAB hab, GuiControlClass& cls) {
  if (!QueryPlatformClass(hab, cls)) return FALSE;
  return WinRegisterClass(hab, cls.name, cls.procedure, cls.platform.flClassStyle & ~CS_PUBLIC,
                          cls.platform.cbWindowData + GUI_WINDOW_WORDS_SIZE);
}

MRESULT GuiPassToPlatform(const GuiControlClass& cls, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiGenericProc(cls.platform.pfnWindowProc, hwnd, msg, mp1, mp2);
}

MRESULT GuiControlClassProc(GuiControlClass& cls, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      QueryPlatformClass(GuiApp()->anchorBlock, cls);
      return cls.create ? cls.create(cls, hwnd, mp1, mp2) : GuiPassToPlatform(cls, hwnd, msg, mp1, mp2);
    case WM_DESTROY: {
      const MRESULT answer = GuiPassToPlatform(cls, hwnd, msg, mp1, mp2);
      if (cls.destroy) cls.destroy(hwnd);
      return answer;
    }
    case WM_GUIDATAINDEX: return MRFROMLONG(cls.platform.cbWindowData);
    case WM_GUIGETWINDOW: Describe(cls, hwnd, static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2))); return nullptr;
    case WM_GUIGETPROPERTY:
      if (cls.getProperty) {
        if (const auto answer = cls.getProperty(hwnd, SHORT2FROMMP(mp1))) return *answer;
      }
      break;
    case WM_GUISETPROPERTY:
      if (cls.setProperty) {
        if (const auto answer = cls.setProperty(hwnd, SHORT2FROMMP(mp1), mp2)) return *answer;
      }
      break;
    default: break;
  }
  return GuiPassToPlatform(cls, hwnd, msg, mp1, mp2);
}
