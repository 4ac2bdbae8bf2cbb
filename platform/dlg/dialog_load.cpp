// WinLoadDlg, WinCreateDlg and WinDlgBox: a dialog from its template. The frame is created hidden
// with its frame-creation flags, then every item in template order (each below the ones before, so
// z-order is tab order), the dialog procedure subclasses the frame and hears WM_INITDLG, and the
// focus goes to the template's focus item, the first tab stop, or where WM_INITDLG put it.
#include <cstring>

#include "dlg/actual_owner.h"
#include "dlg/dialog_items.h"
#include "dlg/dialog_units.h"
#include "dlg/resource_dialog_template.h"
#include "dlg/resource_table.h"
#include "win/errors.h"

namespace pm::dlg {
namespace {

struct Creation {
  HWND dialog = 0;
  std::vector<HWND> windows;  // one per item, in template (depth-first) order
};

RECTL ItemRect(const DialogItem& item) {
  const POINTL origin = DialogUnitsToPixels({item.x, item.y});
  const POINTL size = DialogUnitsToPixels({item.cx, item.cy});
  return RECTL{origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

PVOID PresParamsOf(const DialogItem& item) {
  return item.presParamBlock.empty() ? nullptr : const_cast<BYTE*>(item.presParamBlock.data());
}

// Children are owned by their parent item, so their notifications reach the dialog, or the client
// that holds them.
bool CreateChildren(const DialogItem& item, HWND parent, Creation& creation) {
  for (const DialogItem& child : item.children) {
    const RECTL r = ItemRect(child);
    PVOID ctlData = child.ctlData ? const_cast<BYTE*>(child.ctlData->data()) : nullptr;
    const HWND hwnd = WinCreateWindow(parent, child.className.c_str(), child.text.c_str(), child.style, r.xLeft,
                                      r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom, parent, HWND_BOTTOM, child.id,
                                      ctlData, PresParamsOf(child));
    if (!hwnd) return false;
    creation.windows.push_back(hwnd);
    if (!CreateChildren(child, hwnd, creation)) return false;
  }
  return true;
}

// The dialog's origin in its parent: the template position counts from the owner, from the screen
// with FS_SCREENALIGN, from the mouse pointer with FS_MOUSEALIGN.
POINTL DialogOrigin(HWND parent, HWND owner, ULONG style) {
  POINTL origin{0, 0};
  if (style & FS_MOUSEALIGN) {
    WinQueryPointerPos(HWND_DESKTOP, &origin);
    WinMapWindowPoints(HWND_DESKTOP, parent, &origin, 1);
  } else if (!(style & FS_SCREENALIGN) && owner && owner != HWND_DESKTOP && WinIsWindow(0, owner) &&
             WinQueryWindow(owner, QW_PARENT) != 0) {
    WinMapWindowPoints(owner, parent, &origin, 1);
  }
  return origin;
}

HWND CreateFrame(HWND parent, HWND owner, const DialogItem& root, HMODULE hmod, ULONG idDlg) {
  const RECTL r = ItemRect(root);
  const POINTL origin = DialogOrigin(parent, owner, root.style);
  FRAMECDATA frameData{sizeof(FRAMECDATA), 0, static_cast<USHORT>(hmod), static_cast<USHORT>(idDlg)};
  PVOID ctlData = nullptr;
  if (root.IsFrame()) {
    if (root.ctlData && root.ctlData->size() >= sizeof(ULONG))
      std::memcpy(&frameData.flCreateFlags, root.ctlData->data(), sizeof(ULONG));
    ctlData = &frameData;
  } else if (root.ctlData) {
    ctlData = const_cast<BYTE*>(root.ctlData->data());
  }
  const HWND frame = WinCreateWindow(parent, root.className.c_str(), root.text.c_str(), root.style & ~WS_VISIBLE,
                                     origin.x + r.xLeft, origin.y + r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom,
                                     ActualOwner(parent, owner), HWND_TOP, root.id, ctlData, PresParamsOf(root));
  if (frame) WinSetWindowUShort(frame, QWS_FLAGS, WinQueryWindowUShort(frame, QWS_FLAGS) | FF_DIALOGBOX);
  return frame;
}

HWND FirstDefaultButton(HWND dialog) {
  for (const HWND item : DialogItems(dialog))
    if (DialogCode(item) & DLGC_DEFAULT) return item;
  return 0;
}

HWND CreateDialog(HWND parent, HWND owner, PFNWP dialogProc, const DialogTemplate& tmpl, HMODULE hmod, ULONG idDlg,
                  PVOID createParams) {
  if (!HaveDialogUnits()) return pm::win::Fail<HWND>(PMERR_NOT_INITIALIZED, 0);  // no dialog font
  if (!parent) parent = HWND_DESKTOP;
  Creation creation;
  creation.dialog = CreateFrame(parent, owner, tmpl.root, hmod, idDlg);
  const HWND dialog = creation.dialog;
  if (!dialog) return 0;
  creation.windows.push_back(dialog);
  if (!CreateChildren(tmpl.root, dialog, creation)) {
    // The failing item's error is the caller's answer, whatever tearing the dialog down records.
    const ERRORID itemError = pm::win::PendingError();
    WinDestroyWindow(dialog);
    pm::win::RestoreError(itemError);
    return 0;
  }
  WinSetWindowULong(dialog, QWL_DEFBUTTON, FirstDefaultButton(dialog));
  WinSubclassWindow(dialog, dialogProc ? dialogProc : WinDefDlgProc);

  HWND focus = tmpl.focusItem < creation.windows.size() && tmpl.focusItem > 0
                   ? creation.windows[tmpl.focusItem]
                   : WinEnumDlgItem(dialog, 0, EDI_FIRSTTABITEM);
  const bool focusChosen = LONGFROMMR(WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(focus), createParams)) != 0;
  if (!WinIsWindow(0, dialog)) return pm::win::Fail<HWND>(PMERR_INVALID_HWND, 0);  // destroyed by WM_INITDLG
  if (!focusChosen && focus && WinIsWindow(0, focus)) {
    // A hidden dialog keeps it for the moment it is shown and activated.
    WinSetWindowULong(dialog, QWL_HWNDFOCUSSAVE, focus);
    if (WinIsWindowVisible(dialog)) WinSetFocus(HWND_DESKTOP, focus);
  }
  if (tmpl.root.style & WS_VISIBLE) WinShowWindow(dialog, TRUE);
  return WinIsWindow(0, dialog) ? dialog : pm::win::Fail<HWND>(PMERR_INVALID_HWND, 0);
}

}  // namespace
}  // namespace pm::dlg

using namespace pm::dlg;

// Both loaders report their own failure only (WinGetLastError): the error left by an earlier call
// is forgotten first.
HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* pdlgt, PVOID pCreateParams) {
  pm::win::ClearError();
  if (!pdlgt) return pm::win::Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  USHORT size = 0;
  std::memcpy(&size, pdlgt, sizeof size);
  const std::optional<DialogTemplate> tmpl = ParseDialogTemplate(reinterpret_cast<const BYTE*>(pdlgt), size);
  if (!tmpl) return pm::win::Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return CreateDialog(hwndParent, hwndOwner, pfnDlgProc, *tmpl, 0, 0, pCreateParams);
}

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams) {
  pm::win::ClearError();
  const ResourceEntry* entry = FindResource(hmod, RT_DIALOG, idDlg);
  if (!entry) return pm::win::Fail<HWND>(PMERR_RESOURCE_NOT_FOUND, 0);
  const std::optional<DialogTemplate> tmpl = ParseDialogTemplate(entry->bytes, entry->size);
  if (!tmpl) return pm::win::Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return CreateDialog(hwndParent, hwndOwner, pfnDlgProc, *tmpl, hmod, idDlg, pCreateParams);
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams) {
  const HWND dialog = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
  if (!dialog) return DID_ERROR;
  const ULONG result = WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  return result;
}
