// WinAddSwitchEntry and its companions. The list lives beside the running platform: it is thrown
// away when a new platform starts (the platform serial changes).
#include "win/switch_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "win/errors.h"
#include "win/top_levels.h"

namespace pm::win {
namespace {

struct Entry {
  HSWITCH handle;
  SWCNTRL control;
  std::string title;
};

struct SwitchList {
  uint64_t serial = 0;
  HSWITCH nextHandle = 1;
  std::vector<Entry> entries;
};

SwitchList& List() {
  static SwitchList list;
  const win::PlatformState* state = win::Current();
  const uint64_t serial = state ? state->serial : 0;
  if (list.serial != serial) {
    list = SwitchList{};
    list.serial = serial;
  }
  return list;
}

Entry* Find(HSWITCH hsw) {
  std::vector<Entry>& entries = List().entries;
  const auto it = std::find_if(entries.begin(), entries.end(), [hsw](const Entry& e) { return e.handle == hsw; });
  return it == entries.end() ? nullptr : &*it;
}

// The title is bounded by the field, terminated or not.
void Store(Entry& entry, const SWCNTRL& control) {
  entry.control = control;
  entry.title.assign(control.szSwtitle, strnlen(control.szSwtitle, sizeof control.szSwtitle));
  entry.control.szSwtitle[sizeof entry.control.szSwtitle - 1] = '\0';
  win::TopLevelsChanged();
}

}  // namespace

const std::string* SwitchTitleOf(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (const Entry& entry : List().entries)
    if (entry.control.hwnd == hwnd) return &entry.title;
  return nullptr;
}

}  // namespace pm::win

using namespace pm::win;

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl) {
  if (!pswctl || !pm::win::Current()) return pm::win::Fail<HSWITCH>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  SwitchList& list = List();
  Entry& entry = list.entries.emplace_back();
  entry.handle = list.nextHandle++;
  Store(entry, *pswctl);
  return entry.handle;
}

ULONG WinRemoveSwitchEntry(HSWITCH hsw) {
  std::vector<Entry>& entries = List().entries;
  const auto removed = std::erase_if(entries, [hsw](const Entry& e) { return e.handle == hsw; });
  if (removed == 0) return 1;
  pm::win::TopLevelsChanged();
  return 0;
}

ULONG WinChangeSwitchEntry(HSWITCH hsw, const SWCNTRL* pswctl) {
  Entry* entry = Find(hsw);
  if (!entry || !pswctl) return 1;
  Store(*entry, *pswctl);
  return 0;
}

ULONG WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl) {
  const Entry* entry = Find(hsw);
  if (!entry || !pswctl) return 1;
  *pswctl = entry->control;
  return 0;
}

HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid) {
  for (const Entry& entry : List().entries)
    if (hwnd ? entry.control.hwnd == hwnd : entry.control.idProcess == pid) return entry.handle;
  return 0;
}
