// GUIBUTTON: the platform button, with its check state and default-button properties, and icons
// and bitmaps loaded from the owner's resource module.
#include <cstdlib>

#include "gui_class_properties.h"
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "gui_control_images.h"
#include "pm_controls.h"

namespace {

const char* TypeName(ULONG style) {
  switch (style & 0x0007) {
    case BS_PUSHBUTTON: return "Push Button";
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return "Checkbox";
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return "Radio Button";
    case BS_3STATE:
    case BS_AUTO3STATE: return "3-State Checkbox";
    default: return "User Button";
  }
}

std::optional<MRESULT> GetProperty(HWND hwnd, ULONG property) {
  if (property == PROP_CHECK_STATE) return WinSendMsg(hwnd, BM_QUERYCHECK, MPVOID, MPVOID);
  if (property == PROP_DEFAULT_BUTTON) return MRFROMLONG((WinQueryWindowULong(hwnd, QWL_STYLE) & BS_DEFAULT) ? 1 : 0);
  return std::nullopt;
}

std::optional<MRESULT> SetProperty(HWND hwnd, ULONG property, MPARAM value) {
  if (property == PROP_CHECK_STATE)
    WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(SHORT1FROMMP(value)), MPVOID);
  else if (property == PROP_DEFAULT_BUTTON)
    WinSendMsg(hwnd, BM_SETDEFAULT, MPFROMSHORT(SHORT1FROMMP(value)), MPVOID);
  else
    return std::nullopt;
  return MRESULT{};
}

bool HasImageStyle(ULONG style) { return style & (BS_ICON | BS_BITMAP); }

GuiControlImageKind KindOf(ULONG style) {
  return (style & BS_ICON) ? GuiControlImageKind::Pointer : GuiControlImageKind::Bitmap;
}

// The decimal id after the text's first character ("#1000"); 0 for a missing or empty text.
ULONG ResourceId(PCSZ text) {
  if (!text || text[0] == '\0') return 0;
  return static_cast<ULONG>(std::strtoul(text + 1, nullptr, 10));
}

// Every button is created with fresh control data, which carries the image it loaded.
MRESULT Create(const GuiControlClass& cls, HWND hwnd, MPARAM, MPARAM mp2) {
  const auto* original = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  if (!original) return GuiPassToPlatform(cls, hwnd, WM_CREATE, MPVOID, mp2);
  CREATESTRUCT create = *original;
  BTNCDATA data{sizeof(BTNCDATA), 0, 0, 0};
  create.pCtlData = &data;
  if (HasImageStyle(create.flStyle)) {
    const ULONG id = ResourceId(create.pszText);
    if (id) data.hImage = GuiLoadControlImage(KindOf(create.flStyle), GuiOwnerResourceModule(create.hwndOwner), id);
    if (data.hImage) {
      GuiKeepControlImage(hwnd, data.hImage);
      create.pszText = "";
    }
  }
  return GuiPassToPlatform(cls, hwnd, WM_CREATE, MPFROMP(&data), MPFROMP(&create));
}

void Destroy(HWND hwnd) { GuiReleaseControlImage(hwnd, KindOf(WinQueryWindowULong(hwnd, QWL_STYLE))); }

GuiControlClass buttonClass{GUI_CLASS_BUTTON, WC_BUTTON, GuiButtonProc, TypeName, GetProperty,
                            SetProperty,      Create,    Destroy,       {}};

}  // namespace

BOOL GuiRegisterButton(HAB hab) { return GuiRegisterControlClass(hab, buttonClass); }

MRESULT GuiButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(buttonClass, hwnd, msg, mp1, mp2);
}
