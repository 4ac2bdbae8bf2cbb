// Creation from control data (a table of blocks, short, clamped, negative and imageless), the start
// state, destruction releasing every image, the window text, and buttons from a compiled template.
#include <cstring>
#include <string>

#include "gui_alloc.h"
#include "gui_window_words.h"
#include "picbutton_fixture.h"
#include "picbutton_test_ids.h"
#include "pm_dialog.h"

namespace kestrova::test {
namespace {

using PicButtonCreateTest = PicButtonTest;

constexpr CtlImage kImage1{PB_IMAGE_1, 0x0521, 1};
constexpr CtlImage kImage2{PB_IMAGE_2, 0x0521, 1};

struct BlockCase {
  const char* name;
  std::vector<int16_t> block;
  ULONG type;
  SHORT imageCount, stopCount, lineTypeIndex, patternIndex, borderWidth;
  bool loaded;  // slot 0 holds a loaded image
};

TEST_F(PicButtonCreateTest, ControlDataIsReadWithinItsLength) {
  auto withTag = [](std::vector<int16_t> block, int16_t tag) {
    block[1] = tag;
    return block;
  };
  auto withField = [](std::vector<int16_t> block, int index, int16_t value) {
    block[index] = value;
    return block;
  };
  const std::vector<BlockCase> cases{
      {"two images", CtlDataBlock(0, {kImage1, kImage2}), 0, 2, 2, 1, 0, 1, true},
      {"tag 31: defaults", withTag(CtlDataBlock(0, {kImage1}), 31), 0, 0, 0, 1, 0, 1, false},
      {"tag 31 check box: two states", withTag(CtlDataBlock(0, {kImage1}), 31), 1, 0, 2, 1, 0, 1, false},
      {"imageless radio button", CtlDataBlock(0, {}), 3, 0, 2, 1, 0, 1, false},
      {"length below 24 ignored", withField(withField(CtlDataBlock(0, {kImage1}), 0, 22), 3, 9), 0, 0, 0, 1, 0, 1,
       false},
      {"count clamped to the length", withField(CtlDataBlock(0, {kImage1, kImage2}), 9, 40), 0, 2, 2, 1, 0, 1, true},
      {"count beyond a short length", CtlDataBlock(0, {kImage1, kImage2}, 30), 0, 1, 1, 1, 0, 1, true},
      {"negative count", withField(CtlDataBlock(0, {kImage1}), 9, -3), 0, 0, 0, 1, 0, 1, false},
      {"entry 0 id -1: empty slots", CtlDataBlock(0, {{-1, 0x21, 1}, kImage1, kImage2}), 0, 3, 0, 1, 0, 1, false},
      {"line type and pattern out of table", withField(withField(CtlDataBlock(0, {}), 2, 9), 5, 19), 0, 0, 0, 1, 0, 1,
       false},
      {"line type and pattern in table", withField(withField(CtlDataBlock(0, {}), 2, 8), 5, 18), 0, 0, 0, 8, 18, 1,
       false},
      {"negative indexes", withField(withField(CtlDataBlock(0, {}), 2, -1), 5, -1), 0, 0, 0, 1, 0, 1, false},
  };
  for (const BlockCase& c : cases) {
    const HWND hwnd = Create(WS_VISIBLE | c.type, &c.block);
    ASSERT_NE(hwnd, 0u) << c.name;
    const PicButtonData& data = Data(hwnd);
    EXPECT_EQ(data.type, c.type) << c.name;
    EXPECT_EQ(data.imageCount, c.imageCount) << c.name;
    EXPECT_EQ(data.stopCount, c.stopCount) << c.name;
    EXPECT_EQ(data.lineTypeIndex, c.lineTypeIndex) << c.name;
    EXPECT_EQ(data.patternIndex, c.patternIndex) << c.name;
    EXPECT_EQ(data.borderWidth, c.borderWidth) << c.name;
    EXPECT_EQ(data.imageCount > 0 && GuiImageHandle(&data.images[0].image) != 0, c.loaded) << c.name;
    WinDestroyWindow(hwnd);
  }
  EXPECT_EQ(GuiImageListHead(), nullptr) << "every slot's image went with its window";
}

TEST_F(PicButtonCreateTest, SlotsAreMeasuredAndStartAtTheFirstImage) {
  const std::vector<int16_t> block = CtlDataBlock(0, {kImage1, kImage2, {PB_IMAGE_3, 0x0001, 1}});
  const HWND withDisabledImage = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_DISABLEDIMAGE, &block);
  const PicButtonData& data = Data(withDisabledImage);
  EXPECT_EQ(data.firstImage, 1);
  EXPECT_EQ(data.currentImage, 1);
  EXPECT_EQ(data.stopCount, 1) << "slot 0 is the disabled image, not counted";
  EXPECT_EQ(data.images[0].cx, WinQuerySysValue(HWND_DESKTOP, SV_CXICON));
  EXPECT_EQ(data.images[0].cy, WinQuerySysValue(HWND_DESKTOP, SV_CYICON));
  EXPECT_EQ(data.buttonState, PBST_UP);

  const HWND disabled = Create(WS_VISIBLE | WS_DISABLED | PBS_DISABLEDIMAGE, &block);
  EXPECT_EQ(Data(disabled).currentImage, 0) << "a window created disabled shows slot 0";

  const std::vector<int16_t> single = CtlDataBlock(0, {kImage1});
  const HWND one = Create(WS_VISIBLE | PBS_DISABLEDIMAGE, &single);
  EXPECT_EQ(Data(one).firstImage, 0) << "one image is no disabled image";
}

TEST_F(PicButtonCreateTest, AnswersItsDataIndexAndKeepsTheRuntimeWords) {
  const HWND hwnd = Create(WS_VISIBLE);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, WM_GUIDATAINDEX, nullptr, nullptr)), ULONG{GUI_PICBUTTON_DATA_INDEX});
  EXPECT_EQ(WinQueryWindowUShort(hwnd, GUI_PICBUTTON_DATA_INDEX + GUI_WW_CX), 68)
      << "recorded by the generic procedure";
  EXPECT_EQ(WinQueryWindowPtr(hwnd, GUI_PICBUTTON_DATA_WORD), &Data(hwnd));
}

TEST_F(PicButtonCreateTest, NoMemoryForTheBlockRefusesTheWindow) {
  GuiAllocFailAfter(0);
  EXPECT_EQ(Create(WS_VISIBLE), 0u);
  GuiAllocFailAfter(-1);
  EXPECT_NE(Create(WS_VISIBLE), 0u);
}

TEST_F(PicButtonCreateTest, KeepsItsOwnCopyOfTheText) {
  const HWND hwnd = Create(WS_VISIBLE, nullptr, "~Start");
  char buffer[16];
  EXPECT_EQ(WinQueryWindowText(hwnd, sizeof buffer, buffer), 6);
  EXPECT_STREQ(buffer, "~Start");
  EXPECT_EQ(WinQueryWindowText(hwnd, 4, buffer), 3) << "cut to the buffer";
  EXPECT_STREQ(buffer, "~St");
  EXPECT_EQ(WinQueryWindowTextLength(hwnd), 6);

  ASSERT_TRUE(WinSetWindowText(hwnd, "Go"));
  EXPECT_STREQ(Data(hwnd).text, "Go");
  char shortText[] = "Hi";
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT;
  params.cchText = 100;  // more than the text holds: the copy stops at its end
  params.pszText = shortText;
  WinSendMsg(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&params), nullptr);
  EXPECT_STREQ(Data(hwnd).text, "Hi");
  ASSERT_TRUE(WinSetWindowText(hwnd, ""));
  EXPECT_EQ(Data(hwnd).text, nullptr) << "an empty text is no text";
  EXPECT_EQ(WinQueryWindowTextLength(hwnd), 0);
}

TEST_F(PicButtonCreateTest, AutomaticSizeFollowsTheImageBorderAndEdge) {
  const std::vector<int16_t> block = CtlDataBlock(0, {kImage1});
  const LONG icon = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
  const HWND push = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_AUTOSIZE, &block);
  const HWND check = Create(WS_VISIBLE | PBS_CHECKBOX | PBS_AUTOSIZE, &block);
  SWP swp{};
  WinQueryWindowPos(push, &swp);
  EXPECT_EQ(swp.cx, icon + 6) << "border, edge and the emphasis line each side";
  WinQueryWindowPos(check, &swp);
  EXPECT_EQ(swp.cx, icon + 4);
  EXPECT_EQ(swp.cy, WinQuerySysValue(HWND_DESKTOP, SV_CYICON) + 4);
  EXPECT_EQ(Data(check).rcWindow.xRight, icon + 4) << "the layout saw the size the window took";

  WinSetWindowPos(check, 0, 0, 0, 200, 100, SWP_SIZE);
  WinQueryWindowPos(check, &swp);
  EXPECT_EQ(swp.cx, icon + 4) << "every sizing keeps the automatic size";
}

TEST_F(PicButtonCreateTest, FillsItsParentOnParentResized) {
  const HWND hwnd = Create(WS_VISIBLE | PBS_FILLPARENT);
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  EXPECT_EQ(swp.cx, 300);
  EXPECT_EQ(swp.cy, 200);
  WinSetWindowPos(owner_, 0, 0, 0, 400, 250, SWP_SIZE);
  WinSendMsg(hwnd, WM_GUIPARENTRESIZED, nullptr, nullptr);
  WinQueryWindowPos(hwnd, &swp);
  EXPECT_EQ(swp.x, 0);
  EXPECT_EQ(swp.cx, 400);
  EXPECT_EQ(swp.cy, 250);
}

MRESULT TemplateDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefDlgProc(hwnd, msg, mp1, mp2); }

TEST_F(PicButtonCreateTest, TemplatesCarryTheMainWindowAndAboutBlocks) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TemplateDialogProc, 0, PB_MAIN_DIALOG, nullptr);
  ASSERT_NE(dialog, 0u);
  const HWND animated = WinWindowFromID(dialog, PB_ANIMATED);
  ASSERT_NE(PicButtonDataOf(animated), nullptr);
  const PicButtonData& main = Data(animated);
  EXPECT_EQ(main.type, PBS_ANIMATEDBUTTON);
  EXPECT_EQ(main.interval, 100);
  EXPECT_EQ(main.imageCount, 4);
  EXPECT_EQ(main.stopCount, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(main.images[i].flags, 0x0521u) << i;
    EXPECT_NE(GuiImageHandle(&main.images[i].image), 0u) << "pointer " << 1001 + i << " loaded";
  }
  const PicButtonData& about = Data(WinWindowFromID(dialog, PB_PICTURE));
  EXPECT_EQ(about.type, PBS_PUSHBUTTON);
  EXPECT_EQ(about.imageCount, 1);
  EXPECT_EQ(about.stopCount, 1);
  const PicButtonData& plain = Data(WinWindowFromID(dialog, PB_NO_CTLDATA));
  EXPECT_EQ(plain.imageCount, 0);
  EXPECT_EQ(plain.stopCount, 2) << "a check box without control data still checks";
  EXPECT_STREQ(plain.text, "~Sound");

  WinDestroyWindow(dialog);
  EXPECT_EQ(GuiImageListHead(), nullptr);
}

TEST_F(PicButtonCreateTest, TabbingThroughTheDialogKeepsTheAnimationRunning) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TemplateDialogProc, 0, PB_MAIN_DIALOG, nullptr);
  ASSERT_NE(dialog, 0u);
  const HWND animated = WinWindowFromID(dialog, PB_ANIMATED);
  WinShowWindow(dialog, TRUE);
  WinSetFocus(HWND_DESKTOP, animated);
  driver().Advance(200).RunScript();
  const SHORT shown = Data(animated).currentImage;
  ASSERT_EQ(shown, 2);
  // Round the three tab stops: the default emphasis moves to the About picture and back.
  driver().Press(VK_TAB).Press(VK_TAB).Press(VK_TAB).RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), animated);
  EXPECT_NE(WinQueryWindowULong(animated, QWL_STYLE) & PBS_DEFAULT, 0u) << "the focused push button is the default";
  EXPECT_EQ(Data(animated).currentImage, shown);
  WinDestroyWindow(dialog);
}

TEST_F(PicButtonCreateTest, DialogMnemonicClicksTheButtonWhoseTextHasIt) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, TemplateDialogProc, 0, PB_MAIN_DIALOG, nullptr);
  ASSERT_NE(dialog, 0u);
  const HWND sound = WinWindowFromID(dialog, PB_NO_CTLDATA);
  WinShowWindow(dialog, TRUE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, PB_ANIMATED));
  driver().Type("s").RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), sound);
  EXPECT_EQ(Data(sound).checkState, 1) << "the typed letter clicked the check box";
  WinDestroyWindow(dialog);
}

}  // namespace
}  // namespace kestrova::test
