// GUISTATIC: the platform static, with icons and bitmaps loaded from the owner's resource module.
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "gui_control_images.h"
#include "pm_controls.h"

namespace {

constexpr ULONG kKindBits = 0x000F;
// The template form of an image static's text: this marker byte, then the resource id, low byte first.
constexpr unsigned char kResourceMarker = 0xFF;

const char* TypeName(ULONG style) {
  const ULONG kind = style & kKindBits;
  if (kind == SS_TEXT) return "Static Text";
  if (kind == SS_GROUPBOX) return "Group Box";
  if (kind == SS_ICON) return "Icon";
  if (kind == SS_BITMAP) return "Bitmap";
  if (kind >= SS_FGNDRECT && kind <= SS_BKGNDFRAME) return "Rectangle";
  if (kind == SS_SYSICON) return "System Icon";
  return nullptr;
}

// The id of a marker-form text, 0 for any other text. The high byte is read only when the low byte
// is not the text's end.
ULONG ResourceId(PCSZ text) {
  if (!text || static_cast<unsigned char>(text[0]) != kResourceMarker || text[1] == '\0') return 0;
  return static_cast<unsigned char>(text[1]) | static_cast<ULONG>(static_cast<unsigned char>(text[2])) << 8;
}

GuiControlImageKind KindOf(ULONG style) {
  return (style & kKindBits) == SS_ICON ? GuiControlImageKind::Pointer : GuiControlImageKind::Bitmap;
}

bool HasImageStyle(ULONG style) { return (style & kKindBits) == SS_ICON || (style & kKindBits) == SS_BITMAP; }

// The platform static is created without its image style, so that it loads nothing itself, and
// is handed the image afterwards.
MRESULT Create(const GuiControlClass& cls, HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const auto* original = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  if (!original || !HasImageStyle(original->flStyle)) return GuiPassToPlatform(cls, hwnd, WM_CREATE, mp1, mp2);
  CREATESTRUCT create = *original;
  const ULONG id = ResourceId(create.pszText);
  const LHANDLE image =
      id ? GuiLoadControlImage(KindOf(create.flStyle), GuiOwnerResourceModule(create.hwndOwner), id) : 0;
  if (!image) return GuiPassToPlatform(cls, hwnd, WM_CREATE, mp1, mp2);

  GuiKeepControlImage(hwnd, image);
  const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
  create.pszText = "";
  create.flStyle &= ~kKindBits;
  WinSetWindowULong(hwnd, QWL_STYLE, create.flStyle);
  const MRESULT answer = GuiPassToPlatform(cls, hwnd, WM_CREATE, mp1, MPFROMP(&create));
  WinSetWindowULong(hwnd, QWL_STYLE, style);
  WinSendMsg(hwnd, SM_SETHANDLE, MPFROMLONG(image), MPVOID);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  return answer;
}

void Destroy(HWND hwnd) { GuiReleaseControlImage(hwnd, KindOf(WinQueryWindowULong(hwnd, QWL_STYLE))); }

GuiControlClass staticClass{GUI_CLASS_STATIC, WC_STATIC, GuiStaticProc, TypeName, nullptr,
                            nullptr,          Create,    Destroy,       {}};

}  // namespace

BOOL GuiRegisterStatic(HAB hab) { return GuiRegisterControlClass(hab, staticClass); }

MRESULT GuiStaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(staticClass, hwnd, msg, mp1, mp2);
}
