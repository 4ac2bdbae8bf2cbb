// The dialog template: a 14-byte header, the items depth-first (30 bytes each), then each item's
// class name, text, presentation parameters and control data, in item order.
#include "pm_dialog.h"
#include "rc_writers.h"
#include "byte_writer.h"

namespace kestrova::rc {

namespace {

constexpr uint16_t kCodepage = 437;
constexpr size_t kItemSize = 30;

struct FlatItem {
  const DialogItemDef* item;
  uint16_t descendants;
};

uint16_t Flatten(const DialogItemDef& item, std::vector<FlatItem>& out) {
  const size_t index = out.size();
  out.push_back({&item, 0});
  size_t descendants = 0;
  for (const DialogItemDef& child : item.children) descendants += 1 + Flatten(child, out);
  if (descendants > 0xFFFF) throw CompileError(item.where, "too many items in one dialog template");
  out[index].descendants = static_cast<uint16_t>(descendants);
  return static_cast<uint16_t>(descendants);
}

bool IsPredefinedClass(const std::string& name) { return name[0] == '#'; }

}  // namespace

std::vector<uint8_t> WriteDialogTemplate(const DialogResource& dialog) {
  std::vector<FlatItem> items;
  Flatten(dialog.root, items);

  ByteWriter out;
  out.U16(0);  // cbTemplate, patched at the end
  out.U16(0);  // type
  out.U16(kCodepage);
  out.U16(DLGTEMPLATE_HEADER_SIZE);
  out.U16(0);              // fsTemplateStatus
  out.U16(DLG_NO_OFFSET);  // iItemFocus: the dialog manager chooses
  out.U16(0);              // coffPresParams
  for (const FlatItem& flat : items) {
    const DialogItemDef& item = *flat.item;
    out.U16(0);  // fsItemStatus
    out.U16(flat.descendants);
    out.U16(IsPredefinedClass(item.className) ? 0 : item.className.size());
    out.U16(IsPredefinedClass(item.className) ? std::stoul(item.className.substr(1)) : 0);
    out.U16(item.text.size());
    out.U16(0);  // offText
    out.U32(item.style);
    out.U16(static_cast<uint16_t>(item.x));
    out.U16(static_cast<uint16_t>(item.y));
    out.U16(static_cast<uint16_t>(item.cx));
    out.U16(static_cast<uint16_t>(item.cy));
    out.U16(item.id);
    out.U16(DLG_NO_OFFSET);  // offPresParams
    out.U16(DLG_NO_OFFSET);  // offCtlData
  }

  // Offsets must stay below 0xFFFF, which means "none".
  auto here = [&] {
    if (out.size() >= DLG_NO_OFFSET) throw CompileError(dialog.where, "dialog template larger than 64 KB");
    return static_cast<uint32_t>(out.size());
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const DialogItemDef& item = *items[i].item;
    const size_t at = DLGTEMPLATE_HEADER_SIZE + i * kItemSize;
    if (!IsPredefinedClass(item.className)) {
      out.Patch16(at + 6, here());
      out.ZeroTerminated(item.className);
    }
    out.Patch16(at + 10, here());  // an empty text still points at its terminating zero
    out.ZeroTerminated(item.text);
    if (!item.presParams.empty()) {
      out.Patch16(at + 26, here());
      uint32_t cb = 0;
      for (const PresParamDef& p : item.presParams) cb += 8 + static_cast<uint32_t>(p.value.size());
      out.U32(cb);
      for (const PresParamDef& p : item.presParams) {
        out.U32(p.id);
        out.U32(static_cast<uint32_t>(p.value.size()));
        out.Bytes(p.value);
      }
    }
    if (item.ctlData) {
      out.Patch16(at + 28, here());
      out.Bytes(*item.ctlData);
    }
  }
  if (out.size() > 0xFFFF) throw CompileError(dialog.where, "dialog template larger than 64 KB");
  out.Patch16(0, static_cast<uint32_t>(out.size()));
  return out.Take();
}

}  // namespace kestrova::rc
