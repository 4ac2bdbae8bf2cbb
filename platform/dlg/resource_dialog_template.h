// Reading a compiled dialog template (the DLGTEMPLATE / DLGTITEM layout of pm_dialog.h) into a tree
// of items, from which the dialog manager creates the windows.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pm_dialog.h"

namespace pm::dlg {

struct PresParamValue {
  ULONG id;                 // PP_*
  std::vector<BYTE> value;  // the attribute's bytes: a 0x00RRGGBB colour, a zero-terminated font name ...
};

struct DialogItem {
  USHORT status = 0;      // fsItemStatus
  std::string className;  // a registered name, or "#n" for predefined class n (WC_BUTTON is "#3")
  std::string text;
  ULONG style = 0;
  SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units, relative to the parent item
  USHORT id = 0;
  std::vector<BYTE> presParamBlock;  // the PRESPARAMS block as stored (ULONG cb, then the params); empty: none
  std::vector<PresParamValue> presParams;
  std::optional<std::vector<BYTE>> ctlData;  // control data as stored: a frame's ULONG FCF_* word, or a
                                             // block that starts with its own USHORT length
  std::vector<DialogItem> children;

  bool IsFrame() const { return className == "#1"; }
};

struct DialogTemplate {
  USHORT codepage = 0;
  USHORT focusItem = DLG_NO_OFFSET;  // iItemFocus: an item index, or 0xFFFF
  DialogItem root;                   // the first item: the dialog's frame
};

// Nothing when the bytes are not a well-formed template: any offset, length or child count that would
// lead outside the template, a child count that overruns its parent's subtree, or a presentation
// parameter block whose params do not fill it exactly. The root's cChildren gives the item count.
std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* bytes, size_t size);

}  // namespace pm::dlg
