// The layout's rectangles for a table of types, styles, borders, edges and images, the automatic
// sizes, the pressed offsets, and the text's rectangles at rest and pressed.
#include <gtest/gtest.h>

#include "picbutton_paint.h"
#include "picbutton_paint_fixture.h"
#include "pm_font.h"

namespace kestrova::test {
namespace {

using PicButtonLayoutTest = PicButtonPaintTest;

struct LayoutCase {
  const char* what;
  ULONG style;
  int16_t border, edge;
  LONG cx, cy;
  LONG image;  // side of a square bitmap in slot 0; 0: no image
  ULONG imageFlags;
  RECTL border_, edge_, well, image_, pressed;
};

// Without text the content is the image rectangle. Sizes are before PBS_AUTOSIZE applies.
// clang-format off
const LayoutCase kLayoutCases[] = {
    {"push button", PBS_PUSHBUTTON, 1, 1, 68, 32, 0, 0,
     {1, 1, 67, 31}, {2, 2, 66, 30}, {3, 3, 65, 29}, {3, 3, 65, 29}, {4, 2, 66, 28}},
    {"check box: no emphasis ring", PBS_CHECKBOX, 1, 1, 68, 32, 0, 0,
     {0, 0, 68, 32}, {1, 1, 67, 31}, {2, 2, 66, 30}, {2, 2, 66, 30}, {3, 1, 67, 29}},
    {"animated button, border 2, sunken edge of 2", PBS_ANIMATEDBUTTON, 2, -2, 40, 40, 0, 0,
     {1, 1, 39, 39}, {3, 3, 37, 37}, {5, 5, 35, 35}, {5, 5, 35, 35}, {6, 4, 36, 34}},
    {"no edge: the image does not move when pressed", PBS_RADIOBUTTON, 1, 0, 40, 30, 0, 0,
     {0, 0, 40, 30}, {1, 1, 39, 29}, {1, 1, 39, 29}, {1, 1, 39, 29}, {1, 1, 39, 29}},
    {"push button sized to its 32 x 32 image", PBS_PUSHBUTTON | PBS_AUTOSIZE, 1, 1, 10, 10, 32, 0x0501,
     {1, 1, 37, 37}, {2, 2, 36, 36}, {3, 3, 35, 35}, {3, 3, 35, 35}, {3, 3, 35, 35}},
    {"check box sized to its 32 x 32 image", PBS_CHECKBOX | PBS_AUTOSIZE, 1, 1, 10, 10, 32, 0x0501,
     {0, 0, 36, 36}, {1, 1, 35, 35}, {2, 2, 34, 34}, {2, 2, 34, 34}, {2, 2, 34, 34}},
    {"image beside text, right and centred: placed at the right", PBS_PUSHBUTTON | PBS_IMAGEBESIDETEXT, 1, 1, 100,
     40, 32, PBI_HCENTER | PBI_RIGHT | PBI_VCENTER,
     {1, 1, 99, 39}, {2, 2, 98, 38}, {3, 3, 97, 37}, {65, 4, 97, 36}, {66, 3, 98, 35}},
    {"image beside text, left and at the bottom", PBS_CHECKBOX | PBS_IMAGEBESIDETEXT, 1, 1, 100, 40, 16, PBI_BOTTOM,
     {0, 0, 100, 40}, {1, 1, 99, 39}, {2, 2, 98, 38}, {2, 2, 18, 18}, {3, 1, 19, 17}},
    {"framed image, left, centred vertically", PBS_PUSHBUTTON | PBS_FRAMEDIMAGE, 1, 1, 100, 40, 32, PBI_VCENTER,
     {1, 1, 99, 39}, {2, 2, 38, 38}, {3, 3, 37, 37}, {3, 3, 37, 37}, {4, 2, 38, 36}},
    {"framed image, centred, at the top", PBS_CHECKBOX | PBS_FRAMEDIMAGE, 1, 2, 100, 50, 20, PBI_HCENTER,
     {0, 0, 100, 50}, {37, 23, 63, 49}, {39, 25, 61, 47}, {39, 25, 61, 47}, {40, 24, 62, 46}},
    {"framed image without an image: the whole edge", PBS_PUSHBUTTON | PBS_FRAMEDIMAGE, 1, 1, 100, 40, 0, 0,
     {1, 1, 99, 39}, {2, 2, 98, 38}, {3, 3, 97, 37}, {3, 3, 97, 37}, {4, 2, 98, 36}},
};
// clang-format on

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class PicButtonLayoutCases : public PicButtonLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PicButtonLayoutCases, RectanglesFollowTypeBorderEdgeAndImage) {
  const LayoutCase& c = GetParam();
  const std::vector<int16_t> block = Block(1, c.border, c.edge);
  const HWND button = Create(WS_VISIBLE | c.style, &block, "", c.cx, c.cy);
  ASSERT_NE(button, 0u);
  if (c.image) {
    SetSolidBitmap(button, 0, c.image, c.image, 0xFF0000, c.imageFlags);
    WinSetWindowPos(button, 0, 0, 0, c.cx, c.cy, SWP_SIZE);  // sizes again, so PBS_AUTOSIZE applies
  }
  const PicButtonData& d = Data(button);
  EXPECT_EQ(d.rcBorder, c.border_);
  EXPECT_EQ(d.rcEdge, c.edge_);
  EXPECT_EQ(d.rcImageWell, c.well);
  EXPECT_EQ(d.rcImage, c.image_);
  EXPECT_EQ(d.rcImagePressed, c.pressed);
  EXPECT_EQ(d.rcContent, d.rcImage) << "without text the content is the image";
}

INSTANTIATE_TEST_SUITE_P(Table, PicButtonLayoutCases, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Beside the image, or beside its frame, the text keeps the rest of the edge's inside, a gap away.
TEST_F(PicButtonLayoutTest, TheContentLiesBesideTheImageOrItsFrameAGapAway) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND beside = Create(WS_VISIBLE | PBS_IMAGEBESIDETEXT, &block, "Go", 100, 40);
  SetSolidBitmap(beside, 0, 32, 32, 0xFF0000, PBI_RIGHT | PBI_VCENTER);
  const PicButtonData& b = Data(beside);
  EXPECT_GT(b.gap.x, 0);
  EXPECT_EQ(b.rcContent, (RECTL{3, 3, 65 - b.gap.x, 37}));

  const HWND framed = Create(WS_VISIBLE | PBS_FRAMEDIMAGE, &block, "Go", 100, 60);
  SetSolidBitmap(framed, 0, 32, 32, 0xFF0000, PBI_BOTTOM);
  const PicButtonData& f = Data(framed);
  EXPECT_EQ(f.rcEdge, (RECTL{2, 2, 38, 38}));
  EXPECT_EQ(f.rcContent, (RECTL{38 + f.gap.x, 38 + f.gap.y, 97, 57}));
}

// The text's rectangle is the platform's extent of it in the content; pressed, it lies one pel
// right and down. Where the text at rest touches the content's bottom or right side (a text too wide
// for it is cut to it) it gives way first, so both stay inside the content.
TEST_F(PicButtonLayoutTest, TheTextIsMeasuredInTheContentAndPressedOnePelRightAndDown) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | PBS_TEXTCENTER | PBS_TEXTBOTTOM, &block, "~Quit", 68, 32);
  const PicButtonData& d = Data(button);
  EXPECT_EQ(d.textFlags, DT_MNEMONIC | DT_CENTER | DT_BOTTOM);
  EXPECT_EQ(d.rcContent, (RECTL{3, 3, 65, 29}));

  RECTL extent{4, 3, 65, 29};
  const HPS hps = WinGetPS(button);
  WinDrawText(hps, -1, "~Quit", &extent, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC | DT_CENTER | DT_BOTTOM);
  WinReleasePS(hps);
  ASSERT_GT(extent.xRight - extent.xLeft, 0);
  ASSERT_EQ(extent.yBottom, 3) << "at the content's bottom";
  EXPECT_EQ(d.rcText, (RECTL{extent.xLeft, 4, extent.xRight, extent.yTop + 1}));
  EXPECT_EQ(d.rcTextPressed, (RECTL{extent.xLeft + 1, 3, extent.xRight + 1, extent.yTop}));
  EXPECT_EQ(d.rcFocus, (RECTL{d.rcText.xLeft - 1, 3, d.rcText.xRight, d.rcText.yTop}));

  const HWND wide = Create(WS_VISIBLE | PBS_TEXTVCENTER, &block, "A text far too wide for it", 68, 32);
  const PicButtonData& w = Data(wide);
  EXPECT_EQ(w.rcText.xRight, 64) << "cut to the content, then given way";
  EXPECT_EQ(w.rcText.xLeft, 3);
  EXPECT_EQ(w.rcTextPressed, (RECTL{4, w.rcText.yBottom - 1, 65, w.rcText.yTop - 1}));

  WinEnableWindow(button, FALSE);
  PicButtonLayout(button, &Data(button));
  EXPECT_TRUE(Data(button).textFlags & DT_HALFTONE) << "a disabled control's text is halftoned";
}

// Checked check boxes and radio buttons, and any button held down, look pressed; a multi-state
// button's check state does not press it.
TEST_F(PicButtonLayoutTest, TheLookIsPressedWhenCheckedOrHeldDown) {
  const struct {
    ULONG type;
    SHORT checkState;
    ULONG buttonState;
    bool pressed;
  } cases[] = {
      {PBS_CHECKBOX, 1, PBST_UP, true},  {PBS_RADIOBUTTON, 1, PBST_UP, true},  {PBS_MULTISTATE, 1, PBST_UP, false},
      {PBS_CHECKBOX, 0, PBST_UP, false}, {PBS_PUSHBUTTON, 0, PBST_DOWN, true}, {PBS_MULTISTATE, 2, PBST_DOWN, true},
  };
  const std::vector<int16_t> block = Block(1, 1, -2);
  for (const auto& c : cases) {
    const HWND button = Create(WS_VISIBLE | c.type, &block);
    PicButtonData& d = Data(button);
    d.checkState = c.checkState;
    d.buttonState = c.buttonState;
    PicButtonChooseLook(&d);
    EXPECT_EQ(d.effectiveEdge, c.pressed ? 2 : -2) << "type " << c.type << " check " << c.checkState;
    EXPECT_EQ(d.rcImageNow, c.pressed ? d.rcImagePressed : d.rcImage) << "type " << c.type;
    WinDestroyWindow(button);
  }
}

}  // namespace
}  // namespace kestrova::test
