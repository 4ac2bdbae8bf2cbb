// WC_STATIC: text placement by the DT_* flags of the style, word breaking, group boxes, handles,
// rectangles and frames, colours from presentation parameters, and that statics take no input.
#include <gtest/gtest.h>

#include <algorithm>

#include "button_fixture.h"
#include "dlg/resource_table.h"
#include "pm_bitmap.h"
#include "pm_resource.h"
#include "pm_font.h"
#include "pm_pointer.h"
#include "pm_presparam.h"

namespace pm::harness {
namespace {

using PlatformCtlStaticTest = ControlTest;

constexpr uint32_t kDialogBackground = 0xCCCCCC;
constexpr uint32_t kStaticText = 0x000080;

bool IsInk(uint32_t pixel) { return pixel != kDialogBackground; }

// Glyph edges are blended with the background: a pel counts as a colour's ink when every channel
// is near it.
bool Near(uint32_t pixel, uint32_t colour) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>(pixel >> shift & 0xFF);
    const int b = static_cast<int>(colour >> shift & 0xFF);
    if (a - b > 0x40 || b - a > 0x40) return false;
  }
  return true;
}

// The columns and rows of `hwnd` (cx by cy) that hold ink.
struct InkBounds {
  LONG left = -1, right = -1, bottom = -1, top = -1;
};

class StaticInkTest : public ControlTest {
 protected:
  InkBounds InkOf(HWND hwnd, LONG cx, LONG cy) {
    InkBounds b;
    for (LONG x = 0; x < cx; ++x)
      for (LONG y = 0; y < cy; ++y) {
        if (!IsInk(PixelIn(hwnd, x, y))) continue;
        if (b.left < 0 || x < b.left) b.left = x;
        b.right = std::max(b.right, x);
        if (b.bottom < 0 || y < b.bottom) b.bottom = y;
        b.top = std::max(b.top, y);
      }
    return b;
  }
};

using PlatformCtlStaticTextTest = StaticInkTest;

TEST_F(PlatformCtlStaticTextTest, TextGoesWhereTheAlignmentFlagsOfTheStylePutIt) {
  struct Case {
    ULONG flags;
    bool nearLeft, nearRight, nearTop, nearBottom;
  };
  const Case cases[] = {
      {DT_LEFT | DT_TOP, true, false, true, false},
      {DT_RIGHT | DT_TOP, false, true, true, false},
      {DT_CENTER | DT_VCENTER, false, false, false, false},
      {DT_LEFT | DT_BOTTOM, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const HWND text = Create(WC_STATIC, SS_TEXT | c.flags, {10, 10, 210, 70}, "Due", 1);
    Settle();
    const InkBounds ink = InkOf(text, 200, 60);
    ASSERT_GE(ink.left, 0) << "no text drawn";
    EXPECT_EQ(ink.left < 10, c.nearLeft);
    EXPECT_EQ(ink.right > 189, c.nearRight);
    EXPECT_EQ(ink.top > 49, c.nearTop);
    EXPECT_EQ(ink.bottom < 10, c.nearBottom);
    EXPECT_EQ(PixelIn(text, 199, 59), kDialogBackground) << "the background is the dialog's";
    WinDestroyWindow(text);
  }
}

TEST_F(PlatformCtlStaticTextTest, WordBreakRunsTheTextOnOverLinesDownFromTheTop) {
  const char* words = "every day at noon and again at night";
  const HWND one = Create(WC_STATIC, SS_TEXT | DT_LEFT | DT_TOP, {10, 10, 90, 110}, words, 1);
  const HWND broken = Create(WC_STATIC, SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, {100, 10, 180, 110}, words, 2);
  Settle();
  const InkBounds single = InkOf(one, 80, 100);
  const InkBounds several = InkOf(broken, 80, 100);
  ASSERT_GE(single.left, 0);
  ASSERT_GE(several.left, 0);
  EXPECT_EQ(several.top, single.top) << "the first line stays at the top";
  EXPECT_LT(several.bottom, single.bottom - 20) << "the words run on over further lines";
  EXPECT_GT(several.bottom, 0) << "and stop inside the window";
}

TEST_F(PlatformCtlStaticTextTest, DisabledTextIsHalftonedAndPresentationColoursWin) {
  const HWND text = Create(WC_STATIC, SS_TEXT | DT_LEFT | DT_VCENTER, {10, 10, 110, 40}, "HHHH", 1);
  const LONG red = 0xFF0000;
  const LONG yellow = 0xFFFF00;
  Settle();  // the colours change on a static already drawn
  WinSetPresParam(text, PP_FOREGROUNDCOLOR, sizeof red, &red);
  WinSetPresParam(text, PP_BACKGROUNDCOLOR, sizeof yellow, &yellow);
  Settle();
  int redInk = 0;
  for (LONG x = 0; x < 100; ++x)
    for (LONG y = 0; y < 30; ++y) redInk += Near(PixelIn(text, x, y), 0xFF0000);
  EXPECT_GT(redInk, 0);
  EXPECT_EQ(PixelIn(text, 99, 0), 0xFFFF00u);

  WinRemovePresParam(text, PP_FOREGROUNDCOLOR);
  WinRemovePresParam(text, PP_BACKGROUNDCOLOR);
  WinEnableWindow(text, FALSE);
  Settle();
  bool touching = false;
  int ink = 0;
  for (LONG x = 0; x < 99; ++x)
    for (LONG y = 0; y < 29; ++y) {
      if (!Near(PixelIn(text, x, y), kStaticText)) continue;
      ++ink;
      touching = touching || Near(PixelIn(text, x + 1, y), kStaticText) || Near(PixelIn(text, x, y + 1), kStaticText);
    }
  EXPECT_GT(ink, 0);
  EXPECT_FALSE(touching);
}

TEST_F(PlatformCtlStaticTest, RectanglesAndFramesFillOrOutlineInTheirColours) {
  struct Case {
    ULONG kind;
    uint32_t edge, inside;
  };
  constexpr uint32_t kFrame = 0x000000;   // SYSCLR_WINDOWFRAME
  constexpr uint32_t kWindow = 0xFFFFFF;  // SYSCLR_WINDOW
  const Case cases[] = {
      {SS_FGNDRECT, kFrame, kFrame},
      {SS_BKGNDRECT, kWindow, kWindow},
      {SS_FGNDFRAME, kFrame, kOwnerColour},
      {SS_BKGNDFRAME, kWindow, kOwnerColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const HWND shape = Create(WC_STATIC, c.kind, {10, 10, 50, 40}, "", 1);
    Settle();
    EXPECT_EQ(PixelIn(shape, 0, 0), c.edge);
    EXPECT_EQ(PixelIn(shape, 39, 29), c.edge);
    EXPECT_EQ(PixelIn(shape, 20, 15), c.inside);
    WinDestroyWindow(shape);
    Settle();
  }
  const HWND halftone = Create(WC_STATIC, SS_HALFTONERECT, {10, 10, 50, 40}, "", 1);
  Settle();
  EXPECT_NE(PixelIn(halftone, 20, 15), PixelIn(halftone, 21, 15));
  EXPECT_EQ(PixelIn(halftone, 20, 15), PixelIn(halftone, 21, 16));
}

TEST_F(PlatformCtlStaticTest, GroupBoxDrawsAnEtchedFrameUnderItsTitleAndLeavesItsInsideAlone) {
  Settle();  // the owner's grey is there first
  const HWND group = Create(WC_STATIC, SS_GROUPBOX, {10, 10, 210, 110}, "Reminder", 1);
  Settle();
  EXPECT_EQ(PixelIn(group, 0, 50), 0x808080u);
  EXPECT_EQ(PixelIn(group, 1, 50), 0xFFFFFFu);
  EXPECT_EQ(PixelIn(group, 100, 50), kOwnerColour);
  EXPECT_EQ(PixelIn(group, 199, 99), kOwnerColour) << "the frame's top runs through the title's middle";
}

TEST_F(PlatformCtlStaticTest, HandlesComeWithSetHandleOrFromTheSystemIconNumber) {
  const HWND icon = Create(WC_STATIC, SS_ICON, {10, 10, 42, 42}, "", 1);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(icon, SM_QUERYHANDLE, MPVOID, MPVOID)), 0u);
  const HPOINTER pointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONWARNING, FALSE);
  ASSERT_NE(pointer, 0u);
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(icon, SM_SETHANDLE, MPFROMLONG(pointer), MPVOID)));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(icon, SM_QUERYHANDLE, MPVOID, MPVOID)), pointer);
  Settle();
  int drawn = 0;
  for (LONG x = 0; x < 32; ++x)
    for (LONG y = 0; y < 32; ++y) drawn += PixelIn(icon, x, y) != kDialogBackground;
  EXPECT_GT(drawn, 0) << "the icon is drawn";

  const HWND system = Create(WC_STATIC, SS_SYSICON, {50, 10, 82, 42}, "#14", 2);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(system, SM_QUERYHANDLE, MPVOID, MPVOID)), pointer);
}

// A 2 x 2 bitmap file, 24 bits a pel, every pel red: file header, 12-byte information header,
// rows of 6 bytes padded to 8 (blue, green, red).
constexpr BYTE kRedBitmap[] = {
    'B', 'M', 42,   0, 0, 0,    0, 0, 0, 0, 26, 0, 0, 0,  // usType, cbSize, hotspot, offBits
    12,  0,   0,    0, 2, 0,    2, 0, 1, 0, 24, 0,        // cbFix, cx, cy, cPlanes, cBitCount
    0,   0,   0xFF, 0, 0, 0xFF, 0, 0,                     // bottom row
    0,   0,   0xFF, 0, 0, 0xFF, 0, 0,                     // top row
};
constexpr ULONG kBitmapId = 4711;
const pm::dlg::ResourceEntry kBitmapResource[] = {{RT_BITMAP, kBitmapId, kRedBitmap, sizeof kRedBitmap}};

TEST_F(PlatformCtlStaticTest, BitmapStaticLoadsTheResourceItsTextNamesAndDrawsItAtTheTopLeft) {
  pm::dlg::RegisterResources(0, kBitmapResource, std::size(kBitmapResource));
  const HWND bitmap = Create(WC_STATIC, SS_BITMAP, {10, 10, 50, 50}, "#4711", 1);
  const HWND missing = Create(WC_STATIC, SS_BITMAP, {60, 10, 100, 50}, "#4712", 2);
  Settle();
  EXPECT_NE(LONGFROMMR(WinSendMsg(bitmap, SM_QUERYHANDLE, MPVOID, MPVOID)), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(missing, SM_QUERYHANDLE, MPVOID, MPVOID)), 0u);
  EXPECT_EQ(PixelIn(bitmap, 0, 39), 0xFF0000u);
  EXPECT_EQ(PixelIn(bitmap, 1, 38), 0xFF0000u);
  EXPECT_EQ(PixelIn(bitmap, 2, 39), kDialogBackground);
  EXPECT_EQ(PixelIn(bitmap, 0, 37), kDialogBackground);
  WinDestroyWindow(bitmap);
  pm::dlg::UnregisterResources(kBitmapResource);
}

// The resource compiler writes an icon static's text as the marker 0xFF and the id, low byte first.
TEST_F(PlatformCtlStaticTest, ImageTextNamesTheResourceInEitherForm) {
  constexpr BYTE kSmallId = 0x47;
  const pm::dlg::ResourceEntry resources[] = {{RT_BITMAP, kBitmapId, kRedBitmap, sizeof kRedBitmap},
                                              {RT_BITMAP, kSmallId, kRedBitmap, sizeof kRedBitmap}};
  pm::dlg::RegisterResources(0, resources, std::size(resources));
  const struct {
    const char* text;
    bool loads;
  } cases[] = {
      {"#4711", true},
      {"\xFF\x67\x12", true},
      {"\xFF\x47", true},  // 4711 = 0x1267; a high byte 0 ends the
                           // text
      {"\xFF\x68\x12", false},
      {"\xFF", false},
      {"#", false},
      {"4711", false},
  };
  USHORT id = 1;
  for (const auto& c : cases) {
    const HWND bitmap = Create(WC_STATIC, SS_BITMAP, {10, 10, 50, 50}, c.text, id++);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(bitmap, SM_QUERYHANDLE, MPVOID, MPVOID)) != 0, c.loads) << "text " << c.text;
    WinDestroyWindow(bitmap);
  }
  pm::dlg::UnregisterResources(resources);
}

TEST_F(PlatformCtlStaticTest, StaticsLetThePointerThroughKeepTheirTextAndMatchLabelMnemonics) {
  const HWND text = Create(WC_STATIC, SS_TEXT, {10, 10, 110, 40}, "~Before", 1);
  const HWND label = Create(WC_STATIC, SS_TEXT | DT_MNEMONIC, {10, 50, 110, 80}, "~Name", 2);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(text, WM_QUERYDLGCODE, MPVOID, MPVOID)), DLGC_STATIC);
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(label, WM_MATCHMNEMONIC, MPFROMCHAR('n'), MPVOID)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(label, WM_MATCHMNEMONIC, MPFROMCHAR('a'), MPVOID)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(text, WM_MATCHMNEMONIC, MPFROMCHAR('b'), MPVOID)))
      << "without DT_MNEMONIC the tilde is text";
  const POINTL centre = Centre(text);
  EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &centre, TRUE), owner());
  WinSetWindowText(text, "After");
  char buffer[16] = {};
  EXPECT_EQ(WinQueryWindowText(text, sizeof buffer, buffer), 5);
  EXPECT_STREQ(buffer, "After");
  EXPECT_EQ(WinQueryWindowTextLength(text), 5);
  EXPECT_EQ(WinQueryWindowText(text, 3, buffer), 2) << "a short buffer gets what fits";
  EXPECT_STREQ(buffer, "Af");
}

}  // namespace
}  // namespace pm::harness
