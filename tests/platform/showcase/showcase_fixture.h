// Fixture of the showcase tests: the showcase's dialog loaded from its own resource script (module
// 70) with the program's own procedure, and what the dialog heard from its controls, read from a
// MessageRecorder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "platform_test.h"
#include "pm.h"
#include "showcase_dialog.h"
#include "showcase_ids.h"

namespace pm::harness {

inline constexpr ULONG kShowcaseModule = 70;  // the MODULE of showcase.rc in tests/platform/CMakeLists.txt

class ShowcaseTest : public PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Item(USHORT id) const { return WinWindowFromID(dialog_, id); }
  // The dialog item holding the focus (a combination box for its entry field).
  USHORT FocusId() const;
  // Shows the dialog (modeless) with the focus on `id`.
  void ShowWithFocusOn(USHORT id);

  static LONG Send(HWND hwnd, ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
    return static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd, msg, mp1, mp2)));
  }
  static std::string Text(HWND hwnd);
  static std::string ItemText(HWND list, SHORT index);
  static std::vector<SHORT> Selected(HWND list);
  static LONG ItemHeight(HWND list);
  // The centre of item `index` of a list box (items from the top, below the 2-pel border).
  static Target ListItem(HWND list, SHORT index);
  USHORT CheckOf(USHORT id) const { return static_cast<USHORT>(Send(Item(id), BM_QUERYCHECK)); }

  // What the dialog heard, as "command 202", "control 211 4" (id, code) or "hscroll 230 1 49"
  // (id, command, position), in order; `onlyFrom` keeps those of one control.
  std::vector<std::string> Heard(USHORT onlyFrom = 0) const;
  void ClearHeard() { recorder_->Clear(); }
  // The codes control `id` sent in WM_CONTROL, in order.
  std::vector<USHORT> Codes(USHORT id) const;

  ShowcaseClock clock_;
  HWND dialog_ = 0;
  std::unique_ptr<MessageRecorder> recorder_;
};

}  // namespace pm::harness
