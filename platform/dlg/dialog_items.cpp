// WinEnumDlgItem and the dialog-item helpers: tab order with wrap-around and groups (an item with
// WS_GROUP starts a group that runs to the next such item).
#include "dlg/dialog_items.h"

#include <algorithm>

namespace pm::dlg {
namespace {

constexpr USHORT kFirstFrameControl = FID_SYSMENU;
constexpr USHORT kLastFrameControl = FID_HORZSCROLL;

ULONG StyleOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

bool IsFrameControl(HWND hwnd) {
  const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
  return id >= kFirstFrameControl && id <= kLastFrameControl;
}

bool IsTabStop(HWND item) { return IsReachable(item) && (StyleOf(item) & WS_TABSTOP); }

// The first item that `accept`s, walking from `from` (exclusive) in `step` direction with
// wrap-around over [first, last); `from` outside the range starts at the range's edge.
template <typename Accept>
HWND Cycle(const std::vector<HWND>& items, size_t first, size_t last, size_t from, int step, Accept accept) {
  const size_t count = last - first;
  if (count == 0) return 0;
  size_t at = from;
  if (from < first || from >= last) at = step > 0 ? last - 1 : first;
  for (size_t n = 0; n < count; ++n) {
    at = step > 0 ? (at + 1 == last ? first : at + 1) : (at == first ? last - 1 : at - 1);
    if (accept(items[at])) return items[at];
  }
  return 0;
}

}  // namespace

std::vector<HWND> DialogItems(HWND dialog) {
  std::vector<HWND> items;
  for (HWND child = WinQueryWindow(dialog, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT))
    if (!IsFrameControl(child)) items.push_back(child);
  return items;
}

HWND ItemHolding(HWND dialog, HWND hwnd) {
  for (HWND at = hwnd; at && at != dialog; at = WinQueryWindow(at, QW_PARENT))
    if (WinQueryWindow(at, QW_PARENT) == dialog) return at;
  return 0;
}

ULONG DialogCode(HWND item) { return LONGFROMMR(WinSendMsg(item, WM_QUERYDLGCODE, 0, 0)); }

bool IsReachable(HWND item) {
  const ULONG style = StyleOf(item);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

}  // namespace pm::dlg

using namespace pm::dlg;

HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code) {
  if (!WinIsWindow(0, hwndDlg)) return 0;
  const std::vector<HWND> items = DialogItems(hwndDlg);
  const HWND start = hwnd ? ItemHolding(hwndDlg, hwnd) : 0;
  const size_t n = items.size();
  const size_t at = static_cast<size_t>(std::find(items.begin(), items.end(), start) - items.begin());
  switch (code) {
    case EDI_FIRSTTABITEM: return Cycle(items, 0, n, n, +1, IsTabStop);
    case EDI_LASTTABITEM: return Cycle(items, 0, n, n, -1, IsTabStop);
    case EDI_NEXTTABITEM: return Cycle(items, 0, n, at, +1, IsTabStop);
    case EDI_PREVTABITEM: return Cycle(items, 0, n, at, -1, IsTabStop);
    default: break;
  }
  if (at == n) return 0;  // the group codes need an item to start from
  size_t first = at;
  while (first > 0 && !(StyleOf(items[first]) & WS_GROUP)) --first;
  size_t last = at + 1;
  while (last < n && !(StyleOf(items[last]) & WS_GROUP)) ++last;
  switch (code) {
    case EDI_FIRSTGROUPITEM: return Cycle(items, first, last, last, +1, IsReachable);
    case EDI_LASTGROUPITEM: return Cycle(items, first, last, last, -1, IsReachable);
    case EDI_NEXTGROUPITEM: return Cycle(items, first, last, at, +1, IsReachable);
    case EDI_PREVGROUPITEM: return Cycle(items, first, last, at, -1, IsReachable);
    default: return 0;
  }
}
