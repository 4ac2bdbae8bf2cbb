// Fixture of the list box and combination box tests: a visible owner window whose controls'
// WM_CONTROL notifications the harness's recorder keeps, and helpers to fill and read lists.
#pragma once
#include <string>
#include <vector>

#include "owner_window_fixture.h"
#include "pm.h"

namespace pm::harness {

class ListControlTest : public OwnerWindowTest {
 protected:
  void SetUp() override {
    OwnerWindowTest::SetUp();
    MakeOwner("ListOwner", &WinDefWindowProc, 400, 300);
  }

  HWND Create(PCSZ windowClass, ULONG style, LONG x, LONG y, LONG cx, LONG cy, ULONG id = 1) {
    return WinCreateWindow(owner(), windowClass, "", WS_VISIBLE | style, x, y, cx, cy, owner(), HWND_TOP, id, nullptr,
                           nullptr);
  }

  static LONG Send(HWND hwnd, ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
    return static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd, msg, mp1, mp2)));
  }
  static LONG Insert(HWND list, SHORT where, PCSZ text) {
    return Send(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(where)), MPFROMP(text));
  }
  static LONG Selection(HWND list, SHORT after = LIT_FIRST) {
    return static_cast<SHORT>(Send(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(after))));
  }
  static void Select(HWND list, SHORT index, bool select = true) {
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMSHORT(select));
  }
  static std::string ItemText(HWND list, SHORT index) {
    char buffer[256] = {};
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), sizeof buffer), MPFROMP(buffer));
    return buffer;
  }
  static std::vector<std::string> Texts(HWND list) {
    std::vector<std::string> texts;
    const LONG count = Send(list, LM_QUERYITEMCOUNT);
    for (LONG i = 0; i < count; ++i) texts.push_back(ItemText(list, static_cast<SHORT>(i)));
    return texts;
  }
  static void Fill(HWND list, int count) {
    for (int i = 0; i < count; ++i) Insert(list, LIT_END, ("item " + std::to_string(i)).c_str());
  }
  // The height of one item: the list's font height.
  static LONG FontHeight(HWND hwnd) {
    const HPS hps = WinGetPS(hwnd);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    WinReleasePS(hps);
    return metrics.lMaxBaselineExt;
  }

  // The codes the owner was told of by control `id`, in order.
  std::vector<USHORT> Codes(USHORT id = 1) const { return ownerMessages().NotificationCodes(id); }
  void ClearNotifications() { ownerMessages().Clear(); }

  uint32_t PixelIn(HWND hwnd, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
    return backend().ScreenPixel(p.x, p.y);
  }
  static uint32_t System(LONG colour) { return static_cast<uint32_t>(WinQuerySysColor(HWND_DESKTOP, colour, 0)); }
};

}  // namespace pm::harness
