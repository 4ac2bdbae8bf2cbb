#include "showcase_fixture.h"

namespace pm::harness {

void ShowcaseTest::SetUp() {
  PlatformTest::SetUp();
  recorder_ = std::make_unique<MessageRecorder>();
  clock_.hab = hab();
  dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, ShowcaseProc, kShowcaseModule, ID_SHOWCASE, &clock_);
  ASSERT_NE(dialog_, 0u) << "error 0x" << std::hex << WinGetLastError(hab());
  recorder_->Watch(dialog_);
}

void ShowcaseTest::TearDown() {
  recorder_.reset();
  if (dialog_) WinDestroyWindow(dialog_);
  PlatformTest::TearDown();
}

USHORT ShowcaseTest::FocusId() const {
  for (HWND hwnd = WinQueryFocus(HWND_DESKTOP); hwnd && hwnd != dialog_; hwnd = WinQueryWindow(hwnd, QW_PARENT)) {
    if (WinQueryWindow(hwnd, QW_PARENT) == dialog_) return WinQueryWindowUShort(hwnd, QWS_ID);
  }
  return 0;
}

void ShowcaseTest::ShowWithFocusOn(USHORT id) {
  WinShowWindow(dialog_, TRUE);
  WinSetFocus(HWND_DESKTOP, Item(id));
}

std::string ShowcaseTest::Text(HWND hwnd) {
  char text[256] = {};
  WinQueryWindowText(hwnd, sizeof text, text);
  return text;
}

std::string ShowcaseTest::ItemText(HWND list, SHORT index) {
  char text[64] = {};
  WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), sizeof text), MPFROMP(text));
  return text;
}

std::vector<SHORT> ShowcaseTest::Selected(HWND list) {
  std::vector<SHORT> selected;
  for (SHORT at = LIT_FIRST;;) {
    at = static_cast<SHORT>(Send(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at))));
    if (at == LIT_NONE) return selected;
    selected.push_back(at);
  }
}

LONG ShowcaseTest::ItemHeight(HWND list) {
  const HPS hps = WinGetPS(list);
  FONTMETRICS metrics{};
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  WinReleasePS(hps);
  return metrics.lMaxBaselineExt;
}

Target ShowcaseTest::ListItem(HWND list, SHORT index) {
  return Target{"item " + std::to_string(index), [list, index]() -> std::optional<POINTL> {
                  if (!WinIsWindowVisible(list)) return std::nullopt;
                  RECTL rect;
                  WinQueryWindowRect(list, &rect);
                  const LONG height = ItemHeight(list);
                  POINTL p{rect.xRight / 3, rect.yTop - 2 - index * height - height / 2};
                  WinMapWindowPoints(list, HWND_DESKTOP, &p, 1);
                  return p;
                }};
}

std::vector<std::string> ShowcaseTest::Heard(USHORT onlyFrom) const {
  std::vector<std::string> heard;
  for (const RecordedMessage& m : recorder_->messages()) {
    if (m.hwnd != dialog_) continue;
    const MPARAM mp1 = reinterpret_cast<MPARAM>(m.mp1);
    const MPARAM mp2 = reinterpret_cast<MPARAM>(m.mp2);
    const USHORT id = SHORT1FROMMP(mp1);
    if (onlyFrom && id != onlyFrom) continue;
    if (m.msg == WM_COMMAND) {
      heard.push_back("command " + std::to_string(id));
    } else if (m.msg == WM_CONTROL) {
      heard.push_back("control " + std::to_string(id) + " " + std::to_string(SHORT2FROMMP(mp1)));
    } else if (m.msg == WM_HSCROLL || m.msg == WM_VSCROLL) {
      heard.push_back((m.msg == WM_HSCROLL ? "hscroll " : "vscroll ") + std::to_string(id) + " " +
                      std::to_string(SHORT2FROMMP(mp2)) + " " + std::to_string(static_cast<SHORT>(SHORT1FROMMP(mp2))));
    }
  }
  return heard;
}

std::vector<USHORT> ShowcaseTest::Codes(USHORT id) const {
  std::vector<USHORT> codes;
  for (const RecordedMessage& m : recorder_->messages()) {
    const MPARAM mp1 = reinterpret_cast<MPARAM>(m.mp1);
    if (m.hwnd == dialog_ && m.msg == WM_CONTROL && SHORT1FROMMP(mp1) == id) codes.push_back(SHORT2FROMMP(mp1));
  }
  return codes;
}

}  // namespace pm::harness
