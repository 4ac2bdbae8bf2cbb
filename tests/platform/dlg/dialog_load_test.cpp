// Dialogs from compiled templates (dialog_test.rc): the frame and its items with their classes,
// ids, texts, styles, positions in pixels, presentation parameters and control data; WM_INITDLG and
// the focus; WinDlgBox running modally over an owner that is disabled and enabled again.
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "dialog_test_ids.h"
#include "dlg/resource_table.h"
#include "gpi/font_dialog_units.h"
#include "platform_test.h"

namespace pm::harness {
namespace {

struct InitDlg {
  int count = 0;
  HWND focusOffered = 0;
  PVOID createParams = nullptr;
  HWND focusToTake = 0;  // set: the procedure gives the focus there itself and answers TRUE
};
InitDlg initDlg;

MRESULT RecordingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    ++initDlg.count;
    initDlg.focusOffered = HWNDFROMMP(mp1);
    initDlg.createParams = PVOIDFROMMP(mp2);
    if (initDlg.focusToTake) {
      WinSetFocus(HWND_DESKTOP, initDlg.focusToTake);
      return MRFROMLONG(TRUE);
    }
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT PlainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

class PlatformDlgLoad : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    initDlg = InitDlg{};
    RegisterProbeClass(hab());
    ASSERT_TRUE(WinRegisterClass(hab(), "DlgTestOwner", PlainProc, 0, 0));
    owner_ = WinCreateWindow(HWND_DESKTOP, "DlgTestOwner", "", WS_VISIBLE, 100, 50, 500, 400, 0, HWND_TOP, 7, nullptr,
                             nullptr);
    ASSERT_NE(owner_, 0u);
  }
  static RECTL Pixels(LONG x, LONG y, LONG cx, LONG cy) {
    const SIZEL base = gpi::DialogUnitBase();  // a dialog unit: a quarter and an eighth of it
    const LONG left = x * base.cx / 4, bottom = y * base.cy / 8;
    return RECTL{left, bottom, left + cx * base.cx / 4, bottom + cy * base.cy / 8};
  }
  HWND owner_ = 0;
};

void ExpectRect(const WindowInfo& info, const RECTL& expected) {
  EXPECT_EQ(info.rect.xLeft, expected.xLeft) << info.id;
  EXPECT_EQ(info.rect.yBottom, expected.yBottom) << info.id;
  EXPECT_EQ(info.rect.xRight, expected.xRight) << info.id;
  EXPECT_EQ(info.rect.yTop, expected.yTop) << info.id;
}

TEST_F(PlatformDlgLoad, CreatesTheFrameAndItsItemsInTemplateOrder) {
  int param = 0;
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner_, RecordingDlgProc, DIALOG_TEST_MODULE, DLG_LOAD, &param);
  ASSERT_NE(dialog, 0u);
  const WindowInfo frame = driver().Tree(dialog);
  EXPECT_EQ(frame.className, "#1");
  EXPECT_EQ(frame.id, DLG_LOAD);
  EXPECT_FALSE(frame.visible);  // the template does not ask for WS_VISIBLE
  EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER), owner_);
  EXPECT_TRUE(WinQueryWindowUShort(dialog, QWS_FLAGS) & FF_DIALOGBOX);
  const RECTL at = Pixels(20, 30, 160, 80);  // counted from the owner's corner
  ExpectRect(frame, RECTL{100 + at.xLeft, 50 + at.yBottom, 100 + at.xRight, 50 + at.yTop});

  struct Expected {
    USHORT id;
    const char* className;
    const char* text;
    ULONG style;
    RECTL rect;
  };
  const Expected expected[] = {
      {10, "#5", "~Text:", SS_TEXT | DT_LEFT | DT_TOP | DT_MNEMONIC | WS_GROUP | WS_VISIBLE, Pixels(4, 60, 40, 8)},
      {11, "#6", "abc", ES_LEFT | WS_TABSTOP | WS_VISIBLE, Pixels(48, 60, 100, 8)},
      {DID_OK, "#3", "OK", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE, Pixels(4, 4, 40, 14)},
      {DID_CANCEL, "#3", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, Pixels(48, 4, 40, 14)},
  };
  std::vector<WindowInfo> items;
  for (const WindowInfo& child : frame.children)
    if (child.id < FID_SYSMENU || child.id > FID_CLIENT) items.push_back(child);
  ASSERT_EQ(items.size(), std::size(expected)) << driver().TreeText(dialog);
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(items[i].id, expected[i].id);
    EXPECT_EQ(items[i].className, expected[i].className);
    EXPECT_EQ(items[i].text, expected[i].text);
    EXPECT_EQ(items[i].style, expected[i].style);
    ExpectRect(items[i], expected[i].rect);
    EXPECT_EQ(WinQueryWindow(items[i].hwnd, QW_OWNER), dialog);
  }

  ULONG colour = 0;
  EXPECT_EQ(WinQueryPresParam(items[1].hwnd, PP_FOREGROUNDCOLOR, 0, nullptr, sizeof colour, &colour, QPF_NOINHERIT),
            sizeof colour);
  EXPECT_EQ(colour, 0x00FF0000u);
  EXPECT_EQ(initDlg.count, 1);
  EXPECT_EQ(initDlg.focusOffered, items[1].hwnd);  // the first tab stop
  EXPECT_EQ(initDlg.createParams, &param);
  EXPECT_EQ(static_cast<HWND>(WinQueryWindowULong(dialog, QWL_DEFBUTTON)), items[2].hwnd);

  WinShowWindow(dialog, TRUE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dialog);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), items[1].hwnd);
}

TEST_F(PlatformDlgLoad, FocusChosenByInitDlgIsKept) {
  RegisterProbeClass(hab());
  // The probe dialog's Apply button (id 30) is taken by the procedure: its handle is known only
  // once the items exist, so the procedure looks it up.
  struct Chooser {
    static MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
      if (msg == WM_INITDLG) initDlg.focusToTake = WinWindowFromID(hwnd, 30);
      return RecordingDlgProc(hwnd, msg, mp1, mp2);
    }
  };
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner_, Chooser::Proc, DIALOG_TEST_MODULE, DLG_KEYS, nullptr);
  ASSERT_NE(dialog, 0u);
  WinShowWindow(dialog, TRUE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, 30));
}

TEST_F(PlatformDlgLoad, NestedItemsHangBelowTheirParentItem) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner_, nullptr, DIALOG_TEST_MODULE, DLG_NEST, nullptr);
  ASSERT_NE(dialog, 0u);
  const WindowInfo frame = driver().Tree(dialog);
  EXPECT_TRUE(frame.visible);                 // WS_VISIBLE in the template
  ExpectRect(frame, Pixels(8, 16, 100, 60));  // FS_SCREENALIGN: from the screen, not the owner
  const HWND panel = WinWindowFromID(dialog, 40);
  const HWND inner = WinWindowFromID(panel, 41);
  ASSERT_NE(inner, 0u);
  EXPECT_EQ(WinQueryWindow(inner, QW_OWNER), panel);
  ExpectRect(driver().Tree(inner), Pixels(4, 8, 20, 8));
  EXPECT_EQ(Probe(panel).ctlData, (std::vector<BYTE>{6, 0, 0x34, 0x12, 0x78, 0x56}));
  EXPECT_EQ(Probe(inner).text, "~Inner");
}

TEST_F(PlatformDlgLoad, DlgBoxRunsModallyOverItsOwner) {
  const struct {
    const char* what;
    std::function<void(ScriptDriver&)> act;
    ULONG result;
  } cases[] = {
      {"click Cancel", [](ScriptDriver& d) { d.Click(WindowWithText("Cancel")); }, DID_CANCEL},
      {"Enter in the entry field", [](ScriptDriver& d) { d.Press(VK_NEWLINE); }, DID_OK},
      {"Esc", [](ScriptDriver& d) { d.Press(VK_ESC); }, DID_CANCEL},
      {"WM_CLOSE",
       [](ScriptDriver& d) { d.Do("close", [] { WinPostMsg(WinQueryActiveWindow(HWND_DESKTOP), WM_CLOSE, 0, 0); }); },
       DID_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool ownerWasDisabled = false;
    HWND focus = 0;
    USHORT focusId = 0;
    driver().WaitForWindow("Load").Do("look", [&] {
      ownerWasDisabled = !WinIsWindowEnabled(owner_);
      focus = WinQueryFocus(HWND_DESKTOP);
      focusId = WinQueryWindowUShort(focus, QWS_ID);
    });
    c.act(driver());
    ULONG result = 0;
    driver().Run([&] { result = WinDlgBox(HWND_DESKTOP, owner_, nullptr, DIALOG_TEST_MODULE, DLG_LOAD, nullptr); });
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_EQ(focusId, 11);
    EXPECT_TRUE(WinIsWindowEnabled(owner_));
    EXPECT_FALSE(WinIsWindow(hab(), focus));  // WinDlgBox destroyed the dialog
  }
}

TEST_F(PlatformDlgLoad, FailuresLeaveNoWindowBehind) {
  const auto topLevels = [] {
    int count = 0;
    for (HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT)) ++count;
    return count;
  };
  const int before = topLevels();
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner_, nullptr, DIALOG_TEST_MODULE, 999, nullptr), 0u);
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner_, nullptr, DIALOG_TEST_MODULE, 999, nullptr), DID_ERROR);
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner_, nullptr, 0, DLG_LOAD, nullptr), 0u);  // another module
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner_, nullptr, DIALOG_TEST_MODULE, DLG_MISSING_CLASS, nullptr), 0u);
  EXPECT_EQ(WinCreateDlg(HWND_DESKTOP, owner_, nullptr, nullptr, nullptr), 0u);
  EXPECT_EQ(topLevels(), before);
}

TEST_F(PlatformDlgLoad, CreateDlgTakesTheTemplateInMemory) {
  const dlg::ResourceEntry* entry = dlg::FindResource(DIALOG_TEST_MODULE, RT_DIALOG, DLG_NEST);
  ASSERT_NE(entry, nullptr);
  const HWND dialog =
      WinCreateDlg(HWND_DESKTOP, owner_, nullptr, reinterpret_cast<const DLGTEMPLATE*>(entry->bytes), nullptr);
  ASSERT_NE(dialog, 0u);
  EXPECT_NE(WinWindowFromID(WinWindowFromID(dialog, 40), 41), 0u);
}

TEST_F(PlatformDlgLoad, MapDlgPointsConvertsBothWays) {
  const SIZEL base = gpi::DialogUnitBase();
  ASSERT_GT(base.cx, 0);
  ASSERT_GT(base.cy, 0);
  POINTL points[] = {{4, 8}, {40, 16}, {0, 0}};
  ASSERT_TRUE(WinMapDlgPoints(owner_, points, 3, TRUE));
  EXPECT_EQ(points[0].x, base.cx);
  EXPECT_EQ(points[0].y, base.cy);
  EXPECT_EQ(points[1].x, 10 * base.cx);
  EXPECT_EQ(points[1].y, 2 * base.cy);
  ASSERT_TRUE(WinMapDlgPoints(owner_, points, 3, FALSE));
  EXPECT_EQ(points[1].x, 40);
  EXPECT_EQ(points[1].y, 16);
  EXPECT_FALSE(WinMapDlgPoints(0x4321, points, 1, TRUE));
}

}  // namespace
}  // namespace pm::harness
