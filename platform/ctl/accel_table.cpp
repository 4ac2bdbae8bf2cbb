// WinCreateAccelTable, WinCopyAccelTable, WinDestroyAccelTable, WinSetAccelTable, WinQueryAccelTable
// and the matching of a key against a table.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "ctl/accel_tables.h"
#include "ctl/menu_state.h"
#include "pm_frame.h"
#include "win/errors.h"
#include "win/platform_state.h"

namespace pm::ctl {
namespace {

constexpr HACCEL kHandleBase = 0xACC00000;

struct AccelStore {
  std::map<HACCEL, AccelTableRecord> tables;
  std::map<HMQ, HACCEL> queueTables;
  HACCEL next = kHandleBase + 1;
};

AccelStore& Store() {
  static AccelStore store;
  return store;
}

constexpr USHORT kModifierFlags = AF_SHIFT | AF_CONTROL | AF_ALT;

USHORT PressedModifiers(USHORT keyFlags) {
  USHORT modifiers = 0;
  if (keyFlags & KC_SHIFT) modifiers |= AF_SHIFT;
  if (keyFlags & KC_CTRL) modifiers |= AF_CONTROL;
  if (keyFlags & KC_ALT) modifiers |= AF_ALT;
  return modifiers;
}

bool Presses(const ACCEL& entry, USHORT keyFlags, USHORT character, USHORT virtualKey, UCHAR scanCode) {
  const bool release = keyFlags & KC_KEYUP;
  if (entry.fs & AF_LONEKEY) {
    return release && (keyFlags & KC_LONEKEY) && (entry.fs & AF_VIRTUALKEY) && (keyFlags & KC_VIRTUALKEY) &&
           virtualKey == entry.key;
  }
  if (release) return false;
  const USHORT wanted = entry.fs & kModifierFlags;
  USHORT pressed = PressedModifiers(keyFlags);
  if (entry.fs & AF_VIRTUALKEY) return (keyFlags & KC_VIRTUALKEY) && virtualKey == entry.key && pressed == wanted;
  if (entry.fs & AF_SCANCODE) return (keyFlags & KC_SCANCODE) && scanCode == entry.key && pressed == wanted;
  // A character accelerator matches either case; Shift only counts when the entry asks for it.
  if (!(entry.fs & AF_SHIFT)) pressed &= ~AF_SHIFT;
  return (keyFlags & KC_CHAR) && std::tolower(character & 0xFF) == std::tolower(entry.key & 0xFF) && pressed == wanted;
}

}  // namespace

HACCEL CreateAccelTable(USHORT codepage, std::vector<ACCEL> entries) {
  AccelStore& store = Store();
  const HACCEL handle = store.next++;
  store.tables[handle] = {codepage, std::move(entries)};
  return handle;
}

const AccelTableRecord* FindAccelTable(HACCEL haccel) {
  const auto found = Store().tables.find(haccel);
  return found == Store().tables.end() ? nullptr : &found->second;
}

const ACCEL* MatchAccelerator(const std::vector<ACCEL>& entries, const QMSG& qmsg) {
  if (qmsg.msg != WM_CHAR) return nullptr;
  const USHORT keyFlags = SHORT1FROMMP(qmsg.mp1);
  const USHORT character = SHORT1FROMMP(qmsg.mp2);
  const USHORT virtualKey = SHORT2FROMMP(qmsg.mp2);
  const UCHAR scanCode = CHAR4FROMMP(qmsg.mp1);
  for (const ACCEL& entry : entries)
    if (Presses(entry, keyFlags, character, virtualKey, scanCode)) return &entry;
  return nullptr;
}

bool TranslateWithTable(HWND target, const std::vector<ACCEL>& table, QMSG& qmsg) {
  const ACCEL* entry = MatchAccelerator(table, qmsg);
  if (!entry) return false;
  // A command whose item in the frame's action bar is disabled is not given.
  if (const HWND menu = WinWindowFromID(target, FID_MENU)) {
    if (const auto item = FindMenuItem(menu, entry->cmd, true); item && (item->entry->item.afAttribute & MIA_DISABLED))
      return false;
  }
  qmsg.hwnd = target;
  qmsg.msg = (entry->fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (entry->fs & AF_HELP) ? WM_HELP : WM_COMMAND;
  qmsg.mp1 = MPFROMSHORT(entry->cmd);
  qmsg.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
  return true;
}

const std::vector<ACCEL>& SystemAccelerators() {
  constexpr USHORT kAltKey = AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND;
  static const std::vector<ACCEL> table = {
      {kAltKey, VK_F4, SC_CLOSE},
      {kAltKey, VK_F5, SC_RESTORE},
      {kAltKey, VK_F7, SC_MOVE},
      {kAltKey, VK_F8, SC_SIZE},
      {kAltKey, VK_F9, SC_MINIMIZE},
      {kAltKey, VK_F10, SC_MAXIMIZE},
      {kAltKey, VK_SPACE, SC_SYSMENU},
      {AF_VIRTUALKEY | AF_SHIFT | AF_SYSCOMMAND, VK_ESC, SC_SYSMENU},
      {AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F10, SC_APPMENU},
      {AF_VIRTUALKEY | AF_LONEKEY | AF_SYSCOMMAND, VK_ALT, SC_APPMENU},
  };
  return table;
}

}  // namespace pm::ctl

using namespace pm::ctl;

HACCEL WinCreateAccelTable(HAB, const ACCELTABLE* pAccelTable) {
  if (!pAccelTable) return pm::win::Fail<HACCEL>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return CreateAccelTable(pAccelTable->codepage,
                          std::vector<ACCEL>(pAccelTable->aaccel, pAccelTable->aaccel + pAccelTable->cAccel));
}

ULONG WinCopyAccelTable(HACCEL haccel, PACCELTABLE pAccelTable, ULONG cbCopyMax) {
  const AccelTableRecord* table = FindAccelTable(haccel);
  if (!table) return pm::win::Fail<ULONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  const ULONG size = static_cast<ULONG>(offsetof(ACCELTABLE, aaccel) + table->entries.size() * sizeof(ACCEL));
  if (!pAccelTable) return size;
  if (cbCopyMax < offsetof(ACCELTABLE, aaccel)) return 0;
  const size_t fits = std::min(table->entries.size(), (cbCopyMax - offsetof(ACCELTABLE, aaccel)) / sizeof(ACCEL));
  pAccelTable->cAccel = static_cast<USHORT>(fits);
  pAccelTable->codepage = table->codepage;
  if (fits) std::memcpy(pAccelTable->aaccel, table->entries.data(), fits * sizeof(ACCEL));
  return static_cast<ULONG>(offsetof(ACCELTABLE, aaccel) + fits * sizeof(ACCEL));
}

BOOL WinDestroyAccelTable(HACCEL haccel) {
  AccelStore& store = Store();
  if (!store.tables.erase(haccel)) return pm::win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  for (auto& [queue, table] : store.queueTables)
    if (table == haccel) table = 0;
  return TRUE;
}

BOOL WinSetAccelTable(HAB, HACCEL haccel, HWND hwndFrame) {
  if (haccel && !FindAccelTable(haccel)) return pm::win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  if (hwndFrame) return WinSendMsg(hwndFrame, WM_SETACCELTABLE, MPFROMLONG(haccel), MPVOID) != nullptr;
  pm::win::PlatformState* state = pm::win::Current();
  if (!state || !state->queue) return pm::win::Fail(PMERR_NO_MSG_QUEUE, FALSE);
  Store().queueTables[state->queue] = haccel;
  return TRUE;
}

HACCEL WinQueryAccelTable(HAB, HWND hwndFrame) {
  if (hwndFrame) return LONGFROMMR(WinSendMsg(hwndFrame, WM_QUERYACCELTABLE, MPVOID, MPVOID));
  pm::win::PlatformState* state = pm::win::Current();
  if (!state || !state->queue) return 0;
  const auto found = Store().queueTables.find(state->queue);
  return found == Store().queueTables.end() ? 0 : found->second;
}
