// The generic properties: id, parent, owner, position, size, text, visibility, enabling, drawing
// and the mouse pointer of any window.
#include "gui_generic_properties.h"

#include "gui_alloc.h"
#include "gui_control.h"
#include "gui_image.h"
#include "gui_messages.h"
#include "gui_pointer.h"

namespace {

SWP PositionOf(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

// Position and size sets take the low 16 bits as signed; the other coordinate stays.
void Place(HWND hwnd, ULONG property, MPARAM mp2) {
  // Both halves of the pair are read first because WinSetWindowPos takes them together: setting x
  // to 10 on a window at (4, 7) must pass (10, 7), or y would be lost.
  SWP swp = PositionOf(hwnd);
  // The signed step lets a window sit left of or below its parent's origin: 0xFFFB becomes -5,
  // where a plain widening would give 65531.
  const LONG value = static_cast<SHORT>(SHORT1FROMMP(mp2));
  if (property == PROP_X) swp.x = value;
  if (property == PROP_Y) swp.y = value;
  if (property == PROP_CX) swp.cx = value;
  if (property == PROP_CY) swp.cy = value;
  // The flag decides which pair the platform heeds, so the other pair in the same call has no
  // effect.
  const ULONG how = property == PROP_X || property == PROP_Y ? SWP_MOVE : SWP_SIZE;
  WinSetWindowPos(hwnd, 0, swp.x, swp.y, swp.cx, swp.cy, how | SWP_NOADJUST);
  WinInvalidateRect(hwnd, nullptr, TRUE);
}

// A copy of the window text that the receiver frees; null when no memory is left.
char* TextCopy(HWND hwnd) {
  const LONG length = WinQueryWindowTextLength(hwnd);
  auto* text = static_cast<char*>(GuiAlloc(static_cast<std::size_t>(length) + 1));
  if (!text) return nullptr;
  // Terminated before the query, so the receiver gets a valid empty string even if nothing is
  // copied.
  text[0] = '\0';
  WinQueryWindowText(hwnd, length + 1, text);
  return text;
}

// Parent and owner gets fill the definition the request carries; without one they do nothing.
void Describe(HWND related, MPARAM mp2) {
  if (auto* def = static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2))) GuiDescribeWindow(def, related);
}

void SetParent(HWND hwnd, const GuiWindowDef* def) {
  const HWND parent = def->hwndClient;
  // The owner is worked out against the new parent, so this takes `parent` and not QW_PARENT,
  // which still names the old one until the next call.
  WinSetOwner(hwnd, GuiOwnerWithin(parent, WinQueryWindow(hwnd, QW_OWNER)));
  WinSetParent(hwnd, parent, FALSE);
  // Only the stacking order changes here; the zeros for position and size are ignored without
  // SWP_MOVE and SWP_SIZE.
  WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_NOADJUST);
}

// Counterpart of SetParent: here the parent stays and the requested owner is fitted to it. The
// caller has checked `def` for null.
void SetOwner(HWND hwnd, const GuiWindowDef* def) {
  WinSetOwner(hwnd, GuiOwnerWithin(WinQueryWindow(hwnd, QW_PARENT), def->hwndClient));
}

}  // namespace

MRESULT GuiGetGenericProperty(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  switch (SHORT2FROMMP(mp1)) {
    case PROP_ID: return MRFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID));
    case PROP_PARENT: Describe(WinQueryWindow(hwnd, QW_PARENT), mp2); return nullptr;
    case PROP_OWNER: Describe(WinQueryWindow(hwnd, QW_OWNER), mp2); return nullptr;
    // Coordinates travel as 16 bits: -5 leaves as 0xFFFB, which Place turns back into -5 when it
    // is set again.
    case PROP_X: return MRFROMSHORT(static_cast<USHORT>(PositionOf(hwnd).x));
    case PROP_Y: return MRFROMSHORT(static_cast<USHORT>(PositionOf(hwnd).y));
    case PROP_CX: return MRFROMSHORT(static_cast<USHORT>(PositionOf(hwnd).cx));
    case PROP_CY: return MRFROMSHORT(static_cast<USHORT>(PositionOf(hwnd).cy));
    case PROP_TEXT: return MRFROMP(TextCopy(hwnd));
    // The platform counts the ancestors too, so a window that was set visible still reads 0 while
    // its parent is hidden.
    case PROP_VISIBLE: return MRFROMLONG(WinIsWindowVisible(hwnd) ? 1 : 0);
    case PROP_ENABLED: return MRFROMLONG(WinIsWindowEnabled(hwnd) ? 1 : 0);
    case PROP_POINTER: return MRFROMP(GuiWindowPointerImage(hwnd));
    default: return nullptr;
  }
}

MRESULT GuiSetGenericProperty(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const ULONG property = SHORT2FROMMP(mp1);
  // For most properties this parameter holds a number or another kind of pointer, so `def` may be
  // dereferenced only in the parent and owner cases.
  const auto* def = static_cast<const GuiWindowDef*>(PVOIDFROMMP(mp2));
  switch (property) {
    case PROP_ID: WinSetWindowUShort(hwnd, QWS_ID, SHORT1FROMMP(mp2)); break;
    case PROP_PARENT:
      if (def) SetParent(hwnd, def);
      break;
    case PROP_OWNER:
      if (def) SetOwner(hwnd, def);
      break;
    case PROP_X:
    case PROP_Y:
    case PROP_CX:
    case PROP_CY: Place(hwnd, property, mp2); break;
    case PROP_TEXT: {
      const auto* text = static_cast<const char*>(PVOIDFROMMP(mp2));
      WinSetWindowText(hwnd, text ? text : "");
      break;
    }
    case PROP_VISIBLE: WinShowWindow(hwnd, SHORT1FROMMP(mp2)); break;
    case PROP_ENABLED: WinEnableWindow(hwnd, SHORT1FROMMP(mp2)); break;
    case PROP_UPDATE: WinEnableWindowUpdate(hwnd, SHORT1FROMMP(mp2)); break;
    case PROP_POINTER: GuiSetWindowPointerImage(hwnd, static_cast<const GuiImage*>(PVOIDFROMMP(mp2))); break;
    default: break;
  }
  return nullptr;
}
