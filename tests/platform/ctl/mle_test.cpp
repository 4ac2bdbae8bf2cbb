// WC_MLE: import and export in each format, the text limit, selection queries, undo, the font
// messages, word wrap, keys and mouse, and scrolling that follows the cursor.
#include <cstring>
#include <string>
#include <vector>

#include "entry_field_fixture.h"
#include "pm_dialog.h"
#include "pm_font.h"

namespace pm::harness {
namespace {

using PlatformCtlMleTest = EditControlTest;

constexpr RECTL kMleRect{20, 20, 220, 120};

LONG Send(HWND hwnd, ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
  return static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd, msg, mp1, mp2)));
}

// The runtime's way of setting the whole text.
void ImportAll(HWND mle, std::string text, ULONG format = MLFIE_NOTRANS) {
  Send(mle, MLM_DELETE, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1)));
  Send(mle, MLM_FORMAT, MPFROMLONG(format));
  Send(mle, MLM_SETIMPORTEXPORT, MPFROMP(text.data()), MPFROMLONG(static_cast<ULONG>(text.size() + 1)));
  IPT at = 0;
  Send(mle, MLM_IMPORT, MPFROMP(&at), MPFROMLONG(static_cast<ULONG>(text.size())));
  Send(mle, MLM_RESETUNDO);
}

// Exports everything in `format` through a buffer of `bufferSize` bytes, call after call.
std::string ExportAll(HWND mle, ULONG format, size_t bufferSize = 256) {
  Send(mle, MLM_FORMAT, MPFROMLONG(format));
  std::vector<char> buffer(bufferSize);
  Send(mle, MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()), MPFROMLONG(static_cast<ULONG>(buffer.size())));
  std::string all;
  IPT from = 0;
  ULONG left =
      static_cast<ULONG>(Send(mle, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1))));
  while (left > 0) {
    ULONG bytes = left;
    const LONG copied = Send(mle, MLM_EXPORT, MPFROMP(&from), MPFROMP(&bytes));
    if (copied <= 0) break;
    all.append(buffer.data(), static_cast<size_t>(copied));
    left = bytes;
  }
  return all;
}

TEST_F(PlatformCtlMleTest, ImportAndExportTheWholeTextAsTheRuntimeDoes) {
  const HWND mle = Create(WC_MLE, MLS_BORDER, kMleRect);
  ImportAll(mle, "line one\nline two");
  EXPECT_EQ(Send(mle, MLM_QUERYTEXTLENGTH), 17);
  EXPECT_EQ(ExportAll(mle, MLFIE_NOTRANS), "line one\nline two");
  EXPECT_EQ(TextOf(mle), "line one\nline two");
  ImportAll(mle, "");
  EXPECT_EQ(Send(mle, MLM_QUERYTEXTLENGTH), 0) << "deleting everything first replaces the text";
}

TEST_F(PlatformCtlMleTest, LineEndsByFormatAndExportNeverSplitsOne) {
  const HWND mle = Create(WC_MLE, 0, kMleRect);
  ImportAll(mle, "ab\r\ncd\r\n", MLFIE_CFTEXT);
  EXPECT_EQ(Send(mle, MLM_QUERYTEXTLENGTH), 6) << "kept with LF line ends";
  EXPECT_EQ(ExportAll(mle, MLFIE_NOTRANS), "ab\ncd\n");
  EXPECT_EQ(ExportAll(mle, MLFIE_CFTEXT), "ab\r\ncd\r\n");
  EXPECT_EQ(ExportAll(mle, MLFIE_WINFMT, 3), "ab\r\ncd\r\n") << "a 3-byte buffer: \"ab\", then CR LF \"c\"...";
  Send(mle, MLM_FORMAT, MPFROMLONG(MLFIE_CFTEXT));
  EXPECT_EQ(Send(mle, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1))), 8);
  EXPECT_FALSE(Send(mle, MLM_FORMAT, MPFROMLONG(MLFIE_RTF))) << "no rich text";
}

TEST_F(PlatformCtlMleTest, TextLimitCutsTypingAndImportAndTellsTheOwner) {
  const HWND mle = Create(WC_MLE, 0, kMleRect);
  EXPECT_EQ(Send(mle, MLM_QUERYTEXTLIMIT), -1) << "no limit at first";
  EXPECT_TRUE(Send(mle, MLM_SETTEXTLIMIT, MPFROMLONG(5)));
  EXPECT_EQ(Send(mle, MLM_QUERYTEXTLIMIT), 5);
  WinSetFocus(HWND_DESKTOP, mle);
  driver().Type("abcdefg").RunScript();
  EXPECT_EQ(TextOf(mle), "abcde");
  const std::vector<USHORT> codes = Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), MLN_CHANGE), 5);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), MLN_OVERFLOW), 2);
  ImportAll(mle, "0123456789");
  EXPECT_EQ(TextOf(mle), "01234");
}

TEST_F(PlatformCtlMleTest, SelectionQueries) {
  const HWND mle = Create(WC_MLE, 0, kMleRect, "some text");
  EXPECT_TRUE(Send(mle, MLM_SETSEL, MPFROMLONG(5), MPFROMLONG(2)));
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_MINSEL)), 2);
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_MAXSEL)), 5);
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_ANCHORSEL)), 5);
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL)), 2);
  EXPECT_EQ(static_cast<ULONG>(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_MINMAXSEL))), 2u | 5u << 16);
  Send(mle, MLM_SETSEL, MPFROMLONG(1), MPFROMLONG(500));
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_MAXSEL)), 9) << "clamped to the text";
}

TEST_F(PlatformCtlMleTest, UndoRestoresTheLastChangeUntilReset) {
  const HWND mle = Create(WC_MLE, 0, kMleRect);
  ImportAll(mle, "keep this");
  EXPECT_FALSE(Send(mle, MLM_QUERYUNDO)) << "reset after the import";
  EXPECT_EQ(Send(mle, MLM_DELETE, MPFROMLONG(4), MPFROMLONG(5)), 5);
  EXPECT_EQ(TextOf(mle), "keep");
  EXPECT_TRUE(Send(mle, MLM_UNDO));
  EXPECT_EQ(TextOf(mle), "keep this");
  Send(mle, MLM_DELETE, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1)));
  Send(mle, MLM_RESETUNDO);
  EXPECT_FALSE(Send(mle, MLM_UNDO));
  EXPECT_EQ(TextOf(mle), "");
}

TEST_F(PlatformCtlMleTest, FontQueryGivesTheDefaultUntilAFontIsSet) {
  const HWND mle = Create(WC_MLE, 0, kMleRect);
  FATTRS font{};
  ASSERT_TRUE(Send(mle, MLM_QUERYFONT, MPFROMP(&font)));
  EXPECT_GT(font.lMaxBaselineExt, 0);
  EXPECT_GT(std::strlen(font.szFacename), 0u);
  const LONG defaultHeight = font.lMaxBaselineExt;

  FATTRS big{};
  big.usRecordLength = sizeof big;
  std::strcpy(big.szFacename, "Courier");
  big.lMaxBaselineExt = defaultHeight * 2;
  big.lAveCharWidth = defaultHeight;
  ASSERT_TRUE(Send(mle, MLM_SETFONT, MPFROMP(&big)));
  FATTRS now{};
  Send(mle, MLM_QUERYFONT, MPFROMP(&now));
  EXPECT_STREQ(now.szFacename, "Courier");
  EXPECT_EQ(now.lMaxBaselineExt, defaultHeight * 2);

  Send(mle, MLM_SETFONT, MPVOID);
  Send(mle, MLM_QUERYFONT, MPFROMP(&now));
  EXPECT_EQ(now.lMaxBaselineExt, defaultHeight) << "null: the default again";
  EXPECT_FALSE(Send(mle, MLM_QUERYFONT, MPVOID));
}

TEST_F(PlatformCtlMleTest, WordWrapBreaksAtBlanksAndCutsOverlongWords) {
  const HWND mle = Create(WC_MLE, MLS_WORDWRAP, {20, 20, 80, 120});
  WinSetWindowText(mle, "alpha beta gamma delta");
  const LONG lines = Send(mle, MLM_QUERYLINECOUNT);
  EXPECT_GT(lines, 1);
  for (LONG i = 1; i < lines; ++i) {
    const LONG start = Send(mle, MLM_CHARFROMLINE, MPFROMLONG(static_cast<ULONG>(i)));
    EXPECT_EQ(TextOf(mle)[static_cast<size_t>(start) - 1], ' ') << "line " << i << " starts a word";
  }
  WinSetWindowText(mle, std::string(60, 'w').c_str());
  EXPECT_GT(Send(mle, MLM_QUERYLINECOUNT), 1) << "one long word is cut";
  Send(mle, MLM_SETWRAP, MPFROMSHORT(FALSE));
  EXPECT_EQ(Send(mle, MLM_QUERYLINECOUNT), 1);
}

TEST_F(PlatformCtlMleTest, KeysEditAcrossLines) {
  const HWND mle = Create(WC_MLE, 0, kMleRect);
  WinSetFocus(HWND_DESKTOP, mle);
  // Up keeps the cursor's x; both lines alike, so that is its column in any proportional face.
  driver().Type("abc\nabc").Press(VK_UP).Type("X").Press(VK_END).Press(VK_DELETE).RunScript();
  EXPECT_EQ(TextOf(mle), "abcXabc") << "up keeps the column; delete at the line end joins the lines";
  driver().Press(VK_HOME).Press(VK_END, screen::ModShift).Press(VK_BACKSPACE).RunScript();
  EXPECT_EQ(TextOf(mle), "");
  EXPECT_EQ(Send(mle, WM_QUERYDLGCODE), static_cast<LONG>(DLGC_MLE));
  EXPECT_EQ(Codes().front(), MLN_SETFOCUS);
}

TEST_F(PlatformCtlMleTest, ReadOnlyRefusesEditsButCopies) {
  const HWND mle = Create(WC_MLE, MLS_READONLY, kMleRect, "fixed");
  WinSetFocus(HWND_DESKTOP, mle);
  driver().Type("x\n").Press(VK_BACKSPACE).RunScript();
  EXPECT_EQ(TextOf(mle), "fixed");
  Send(mle, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(3));
  Send(mle, MLM_COPY);
  EXPECT_EQ(backend().ClipboardText(), "fix");
  EXPECT_FALSE(Send(mle, MLM_PASTE));
}

TEST_F(PlatformCtlMleTest, ScrollsToKeepTheCursorInViewAndClicksPlaceIt) {
  const HWND mle = Create(WC_MLE, 0, {20, 20, 220, 60});
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
  WinSetWindowText(mle, text.c_str());
  EXPECT_EQ(Send(mle, MLM_QUERYFIRSTCHAR), 0);
  Send(mle, MLM_SETSEL, MPFROMLONG(static_cast<ULONG>(text.size())), MPFROMLONG(static_cast<ULONG>(text.size())));
  const LONG first = Send(mle, MLM_QUERYFIRSTCHAR);
  EXPECT_GT(first, 0) << "scrolled down to the last line";

  driver().Click(PointIn(mle, {1, 40 - 4})).RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), mle);
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL)), first) << "a click on the top line's start";
}

TEST_F(PlatformCtlMleTest, VerticalScrollBarScrollsTheViewAndLeavesTheCursor) {
  const HWND mle = Create(WC_MLE, MLS_BORDER | MLS_VSCROLL, {20, 20, 220, 80});
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
  WinSetWindowText(mle, text.c_str());
  const HWND bar = WinQueryWindow(mle, QW_TOP);
  ASSERT_NE(bar, 0u);
  char className[8] = {};
  WinQueryClassName(bar, sizeof className, className);
  EXPECT_STREQ(className, "#8");
  EXPECT_GT(SHORT2FROMMR(WinSendMsg(bar, SBM_QUERYRANGE, MPVOID, MPVOID)), 0) << "more lines than fit";

  SWP swp{};
  WinQueryWindowPos(bar, &swp);
  driver().Click(PointIn(bar, {swp.cx / 2, 2})).RunScript();  // the down arrow
  EXPECT_EQ(Send(mle, MLM_QUERYFIRSTCHAR), 7) << "one line down: \"line 1\"";
  EXPECT_EQ(Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL)), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, MPVOID, MPVOID)), 1);
  const std::vector<USHORT> codes = Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), MLN_VSCROLL), codes.end());
}

}  // namespace
}  // namespace pm::harness
