#include "dlg/resource_dialog_template.h"

#include "dlg/resource_bytes.h"

namespace pm::dlg {

namespace {

constexpr size_t kItemSize = 30;

// Field offsets inside one DLGTITEM.
enum ItemField : size_t {
  kStatus = 0,
  kChildren = 2,
  kCchClass = 4,
  kOffClass = 6,
  kCchText = 8,
  kOffText = 10,
  kStyle = 12,
  kX = 16,
  kY = 18,
  kCx = 20,
  kCy = 22,
  kId = 24,
  kOffPresParams = 26,
  kOffCtlData = 28,
};

class TemplateReader {
 public:
  TemplateReader(const ByteReader& in, size_t firstItem, size_t itemCount)
      : in_(in), firstItem_(firstItem), itemCount_(itemCount) {}

  // Reads item `index` and its descendants; `next` receives the index after the subtree.
  bool ReadItem(size_t index, DialogItem& item, size_t& next) const {
    if (index >= itemCount_) return false;
    const size_t at = firstItem_ + index * kItemSize;
    const uint16_t descendants = *in_.U16(at + kChildren);
    if (descendants > itemCount_ - index - 1) return false;
    item.status = *in_.U16(at + kStatus);
    item.style = *in_.U32(at + kStyle);
    item.x = static_cast<SHORT>(*in_.U16(at + kX));
    item.y = static_cast<SHORT>(*in_.U16(at + kY));
    item.cx = static_cast<SHORT>(*in_.U16(at + kCx));
    item.cy = static_cast<SHORT>(*in_.U16(at + kCy));
    item.id = *in_.U16(at + kId);
    if (!ReadClass(at, item) || !ReadString(*in_.U16(at + kOffText), *in_.U16(at + kCchText), item.text) ||
        !ReadPresParams(*in_.U16(at + kOffPresParams), item) || !ReadCtlData(*in_.U16(at + kOffCtlData), item))
      return false;

    const size_t end = index + 1 + descendants;
    size_t child = index + 1;
    while (child < end) {
      DialogItem& c = item.children.emplace_back();
      if (!ReadItem(child, c, child) || child > end) return false;
    }
    next = end;
    return true;
  }

 private:
  bool ReadString(uint16_t offset, uint16_t length, std::string& out) const {
    if (length == 0) return true;
    if (!in_.Has(offset, length)) return false;
    out.assign(reinterpret_cast<const char*>(in_.At(offset)), length);
    return true;
  }

  bool ReadClass(size_t at, DialogItem& item) const {
    const uint16_t cch = *in_.U16(at + kCchClass);
    const uint16_t off = *in_.U16(at + kOffClass);
    if (cch == 0) {
      item.className = "#" + std::to_string(off);
      return true;
    }
    return ReadString(off, cch, item.className);
  }

  bool ReadPresParams(uint16_t offset, DialogItem& item) const {
    if (offset == DLG_NO_OFFSET) return true;
    const auto cb = in_.U32(offset);
    if (!cb || !in_.Has(offset + 4, *cb)) return false;
    for (size_t at = offset + 4, end = offset + 4 + *cb; at < end;) {
      const auto id = in_.U32(at);
      const auto length = in_.U32(at + 4);
      if (!id || !length || at + 8 > end || *length > end - at - 8) return false;
      item.presParams.push_back({*id, std::vector<BYTE>(in_.At(at + 8), in_.At(at + 8) + *length)});
      at += 8 + *length;
    }
    item.presParamBlock.assign(in_.At(offset), in_.At(offset) + 4 + *cb);
    return true;
  }

  bool ReadCtlData(uint16_t offset, DialogItem& item) const {
    if (offset == DLG_NO_OFFSET) return true;
    size_t length = 4;  // a frame's FCF_* word
    if (!item.IsFrame()) {
      const auto cb = in_.U16(offset);
      if (!cb || *cb < 2) return false;
      length = *cb;
    }
    if (!in_.Has(offset, length)) return false;
    item.ctlData.emplace(in_.At(offset), in_.At(offset) + length);
    return true;
  }

  const ByteReader& in_;
  size_t firstItem_;
  size_t itemCount_;
};

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* bytes, size_t size) {
  const ByteReader whole(bytes, size);
  const auto cbTemplate = whole.U16(0);
  if (!cbTemplate || *cbTemplate < DLGTEMPLATE_HEADER_SIZE || *cbTemplate > size) return std::nullopt;
  const ByteReader in(bytes, *cbTemplate);  // nothing outside cbTemplate belongs to the template
  const uint16_t offItems = *in.U16(6);
  if (*in.U16(2) != 0 || offItems < DLGTEMPLATE_HEADER_SIZE || !in.Has(offItems, kItemSize)) return std::nullopt;

  const size_t itemCount = size_t{1} + *in.U16(offItems + kChildren);
  if (!in.Has(offItems, itemCount * kItemSize)) return std::nullopt;

  DialogTemplate result;
  result.codepage = *in.U16(4);
  result.focusItem = *in.U16(10);
  size_t next = 0;
  if (!TemplateReader(in, offItems, itemCount).ReadItem(0, result.root, next)) return std::nullopt;
  return result;
}

}  // namespace pm::dlg
