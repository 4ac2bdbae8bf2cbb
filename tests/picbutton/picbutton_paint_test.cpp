// A painted picture button read back at a few chosen pels per part: the emphasis line and border
// (line types, corners, the disabled look), the 3-D edge raised and sunken, the well's pattern, the
// image by kind with its flags, alignment, offsets and pressed shift, the text and the focus
// indicator.
#include <gtest/gtest.h>

#include "picbutton_paint_fixture.h"
#include "pm_presparam.h"

namespace kestrova::test {
namespace {

using PicButtonPaintPartsTest = PicButtonPaintTest;

constexpr LONG kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

void SetColour(HWND button, ULONG attribute, LONG rgb) { WinSetPresParam(button, attribute, sizeof rgb, &rgb); }

// A push button 68 by 32 with border 1 and edge 1: the emphasis line is the outermost ring, the
// border the next, the edge the third; the well starts at (3, 3).
TEST_F(PicButtonPaintPartsTest, APushButtonHasItsEmphasisRingBorderAndRaisedEdge) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND plain = Create(WS_VISIBLE | PBS_PUSHBUTTON, &block);
  Paint(plain);
  EXPECT_EQ(Pel(plain, 0, 15), kFace) << "a push button that is not the default: the ring in the background";
  EXPECT_EQ(Pel(plain, 1, 15), kShadow) << "border";
  EXPECT_EQ(Pel(plain, 1, 1), kFace) << "the border's corner is left out: its underlay shows";
  EXPECT_EQ(Pel(plain, 2, 15), kHighlight) << "edge, left";
  EXPECT_EQ(Pel(plain, 30, 29), kHighlight) << "edge, top";
  EXPECT_EQ(Pel(plain, 65, 15), kShadow) << "edge, right";
  EXPECT_EQ(Pel(plain, 30, 2), kShadow) << "edge, bottom";
  EXPECT_EQ(Pel(plain, 3, 3), kFace) << "well";
  WinDestroyWindow(plain);

  const HWND isDefault = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_DEFAULT, &block);
  Paint(isDefault);
  EXPECT_EQ(Pel(isDefault, 0, 15), kInk) << "the default emphasis line";
  EXPECT_EQ(Pel(isDefault, 67, 31), kFace) << "its corners left out";
  EXPECT_EQ(Pel(isDefault, 1, 1), kShadow) << "the default's border keeps its corners";
}

TEST_F(PicButtonPaintPartsTest, TheEdgeIsSunkenWhilePressedAndANegativeWidthInvertsBoth) {
  const struct {
    int16_t edge;
    ULONG state;
    LONG left;  // the edge's outer and inner column on the left; the right side has the other colour
  } cases[] = {{1, PBST_UP, kHighlight}, {1, PBST_DOWN, kShadow}, {-2, PBST_UP, kShadow}, {-2, PBST_DOWN, kHighlight}};
  for (const auto& c : cases) {
    const std::vector<int16_t> block = Block(1, 1, c.edge);
    const HWND button = Create(WS_VISIBLE | PBS_CHECKBOX, &block, "", 40, 30);
    Data(button).buttonState = c.state;
    Paint(button);
    const LONG right = c.left == kHighlight ? kShadow : kHighlight;
    const LONG width = c.edge < 0 ? -c.edge : c.edge;
    for (LONG i = 0; i < width; ++i) {
      EXPECT_EQ(Pel(button, 1 + i, 15), c.left) << "edge " << c.edge << " state " << c.state << " column " << i;
      EXPECT_EQ(Pel(button, 38 - i, 15), right) << "edge " << c.edge << " state " << c.state << " column " << i;
    }
    EXPECT_EQ(Pel(button, 1 + width, 15), kFace) << "edge " << c.edge << ": the well starts inside it";
    WinDestroyWindow(button);
  }
}

// The border's line type from its index; the gaps show the face-coloured underlay. A disabled
// control draws an alternate line whatever the index, and an index outside the table draws solid.
TEST_F(PicButtonPaintPartsTest, TheBorderTakesItsLineTypeAndTheDisabledLookAlternates) {
  const struct {
    const char* what;
    SHORT lineTypeIndex;
    bool disabled;
    LONG top[4];  // pels (1 ... 4, 19) of the top border line, drawn from (1, 19) on
  } cases[] = {
      {"solid", 1, false, {kShadow, kShadow, kShadow, kShadow}},
      {"dotted: one on, two off", 3, false, {kShadow, kFace, kFace, kShadow}},
      {"invisible", 0, false, {kFace, kFace, kFace, kFace}},
      {"outside the table: solid", 40, false, {kShadow, kShadow, kShadow, kShadow}},
      {"disabled: alternate", 3, true, {kShadow, kFace, kShadow, kFace}},
  };
  for (const auto& c : cases) {
    const std::vector<int16_t> block = Block(1, 1, 1);
    const HWND button = Create(WS_VISIBLE | PBS_CHECKBOX | (c.disabled ? WS_DISABLED : 0), &block, "", 40, 20);
    Data(button).lineTypeIndex = c.lineTypeIndex;
    Paint(button);
    for (LONG x = 1; x <= 4; ++x) EXPECT_EQ(Pel(button, x, 19), c.top[x - 1]) << c.what << ", x " << x;
    EXPECT_EQ(Pel(button, 0, 19), kFace) << c.what << ": the corner is left out";
    WinDestroyWindow(button);
  }
}

// Disabled, the edge is filled with a halftone: a checkerboard on the window's pels.
TEST_F(PicButtonPaintPartsTest, ADisabledEdgeIsHalftoned) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | WS_DISABLED | PBS_PUSHBUTTON, &block);
  Paint(button);
  EXPECT_EQ(Pel(button, 65, 15), kShadow);
  EXPECT_NE(Pel(button, 65, 16), kShadow);
  EXPECT_EQ(Pel(button, 66, 15), kShadow) << "the border is not halftoned";
}

// The well's pattern is aligned to the well's lower-left corner, in the foreground colour on the
// face colour; pattern 0 and an index outside the table fill plainly with the face colour.
TEST_F(PicButtonPaintPartsTest, TheWellIsFilledWithItsPatternFromItsCorner) {
  const struct {
    const char* what;
    SHORT patternIndex;
    LONG pels[4];  // (3, 3), (4, 3), (3, 4), (7, 3): the well's pels (0, 0), (1, 0), (0, 1), (4, 0)
  } cases[] = {
      {"solid", 0, {kFace, kFace, kFace, kFace}},
      {"halftone", 2, {kRed, kFace, kFace, kRed}},
      {"vertical lines every fourth column", 13, {kRed, kFace, kRed, kRed}},
      {"no shade", 1, {kFace, kFace, kFace, kFace}},
      {"outside the table", 19, {kFace, kFace, kFace, kFace}},
  };
  for (const auto& c : cases) {
    const std::vector<int16_t> block = Block(1, 1, 1);
    const HWND button = Create(WS_VISIBLE | PBS_PUSHBUTTON, &block);
    SetColour(button, PP_FOREGROUNDCOLOR, kRed);
    Data(button).patternIndex = c.patternIndex;
    Paint(button);
    const POINTL at[4] = {{3, 3}, {4, 3}, {3, 4}, {7, 3}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Pel(button, at[i].x, at[i].y), c.pels[i]) << c.what << ", pel " << i;
    WinDestroyWindow(button);
  }
}

// A check box 40 by 40 with border and edge 1 has the well (2, 2, 38, 38), 36 pels square.
class PicButtonImagePaintTest : public PicButtonPaintTest {
 protected:
  HWND Box(ULONG style = 0) {
    const std::vector<int16_t> block = Block(1, 1, 1);
    return Create(WS_VISIBLE | PBS_CHECKBOX | style, &block, "", 40, 40);
  }
};

TEST_F(PicButtonImagePaintTest, BitmapsAreAlignedInvertedAndHalftonedByTheirFlags) {
  const struct {
    const char* what;
    ULONG flags;
    POINTL at;          // where the 8 x 8 red bitmap's lower-left pel lands
    LONG colour, next;  // that pel, and the one right of it
  } cases[] = {
      {"centred", 0x0501, {16, 16}, kRed, kRed},
      {"left and top", 0x0001, {2, 30}, kRed, kRed},
      {"right and bottom", PBI_RIGHT | PBI_BOTTOM, {30, 2}, kRed, kRed},
      {"inverted", 0x0501 | PBI_INVERT, {16, 16}, 0x00FFFF, 0x00FFFF},
      {"halftoned: every other pel white", 0x0501 | PBI_HALFTONE, {16, 16}, kRed, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    const HWND button = Box();
    SetSolidBitmap(button, 0, 8, 8, kRed, c.flags);
    Paint(button);
    EXPECT_EQ(Pel(button, c.at.x, c.at.y), c.colour) << c.what;
    EXPECT_EQ(Pel(button, c.at.x + 1, c.at.y), c.next) << c.what;
    EXPECT_EQ(Pel(button, c.at.x, c.at.y - 1), c.at.y > 2 ? kFace : kShadow) << c.what << ": below the image";
    EXPECT_EQ(Pel(button, c.at.x + 8, c.at.y + 7), c.at.x + 8 < 38 ? kFace : kShadow) << c.what << ": right of it";
    WinDestroyWindow(button);
  }
}

// Tiles start the offsets left of and below the well and are cut off by it; a stretched bitmap
// fills it. A slot that asks for both tiles at the bitmap's own size.
TEST_F(PicButtonImagePaintTest, TilesScrollByTheOffsetsAndStretchingFillsTheWell) {
  const auto blueColumn = [](LONG x, LONG) { return x == 0 ? kBlue : kRed; };
  const HWND tiled = Box();
  SetBitmap(tiled, 0, 8, 8, blueColumn, PBI_TILE);
  Set(tiled, PROP_PIC_XOFFSET, 5);
  ASSERT_EQ(Data(tiled).xOffset, 5);
  Paint(tiled);
  EXPECT_EQ(Pel(tiled, 2, 10), kRed) << "the first tile, its columns 5 to 7 at the well's left";
  EXPECT_EQ(Pel(tiled, 5, 10), kBlue);
  EXPECT_EQ(Pel(tiled, 13, 37), kBlue);
  EXPECT_EQ(Pel(tiled, 14, 37), kRed);
  EXPECT_EQ(Pel(tiled, 37, 2), kBlue) << "the last tile's first column, the rest cut off";
  WinDestroyWindow(tiled);

  const HWND stretched = Box();
  SetSolidBitmap(stretched, 0, 4, 4, kGreen, PBI_STRETCH);
  Paint(stretched);
  EXPECT_EQ(Pel(stretched, 2, 2), kGreen);
  EXPECT_EQ(Pel(stretched, 37, 37), kGreen);
  EXPECT_EQ(Pel(stretched, 38, 37), kShadow);
  WinDestroyWindow(stretched);

  const HWND both = Box();
  SetBitmap(both, 0, 8, 8, blueColumn, PBI_TILE | PBI_STRETCH);
  Paint(both);
  EXPECT_EQ(Pel(both, 10, 20), kBlue);
  EXPECT_EQ(Pel(both, 11, 20), kRed);
  EXPECT_EQ(Pel(both, 18, 20), kBlue);
}

TEST_F(PicButtonImagePaintTest, PointersAreDrawnByKindInvertedHalftonedAndPressed) {
  const struct {
    const char* what;
    ULONG style, flags, kind, state;
    LONG at44, at54, at3520;  // pels (4, 4), (5, 4) and (35, 20)
  } cases[] = {
      {"centred 32 x 32 icon", 0, 0x0501, GUI_IMAGE_ICON, PBST_UP, kBlue, kBlue, kBlue},
      {"pointer kind", 0, 0x0501, GUI_IMAGE_POINTER, PBST_UP, kBlue, kBlue, kBlue},
      {"system icon kind", 0, 0x0501, GUI_IMAGE_SYSTEM_ICON, PBST_UP, kBlue, kBlue, kBlue},
      {"system pointer kind: not drawn", 0, 0x0501, GUI_IMAGE_SYSTEM_POINTER, PBST_UP, kFace, kFace, kFace},
      {"inverted", 0, 0x0501 | PBI_INVERT, GUI_IMAGE_ICON, PBST_UP, 0xFFFF00, 0xFFFF00, 0xFFFF00},
      {"halftoned by its flags", 0, 0x0501 | PBI_HALFTONE, GUI_IMAGE_ICON, PBST_UP, kBlue, kFace, kFace},
      {"halftoned while disabled", WS_DISABLED, 0x0501, GUI_IMAGE_ICON, PBST_UP, kBlue, kFace, kFace},
      {"pressed: one pel right and down", 0, 0x0501, GUI_IMAGE_ICON, PBST_DOWN, kFace, kBlue, kBlue},
      {"pressed with PBS_AUTOSIZE: in place", PBS_AUTOSIZE, 0x0501, GUI_IMAGE_ICON, PBST_DOWN, kBlue, kBlue, kBlue},
  };
  for (const auto& c : cases) {
    const HWND button = Box(c.style);
    SetSolidPointer(button, 0, kBlue, c.flags, c.kind);
    Data(button).buttonState = c.state;
    Paint(button);
    EXPECT_EQ(Pel(button, 4, 4), c.at44) << c.what;
    EXPECT_EQ(Pel(button, 5, 4), c.at54) << c.what;
    EXPECT_EQ(Pel(button, 35, 20), c.at3520) << c.what;
    WinDestroyWindow(button);
  }
}

// With PBS_DISABLEDIMAGE a disabled control shows slot 0 as it is.
TEST_F(PicButtonImagePaintTest, TheDisabledImageIsNotHalftoned) {
  const HWND button = Box(PBS_DISABLEDIMAGE);
  SetSolidPointer(button, 0, kGreen, 0x0501);
  SetSolidPointer(button, 1, kBlue, 0x0501);
  WinEnableWindow(button, FALSE);
  Paint(button);
  EXPECT_EQ(Pel(button, 4, 4), kGreen);
  EXPECT_EQ(Pel(button, 5, 4), kGreen);
}

// The text is drawn in the foreground colour inside its rectangle; pressed, the same ink lies one
// pel right and one pel lower.
TEST_F(PicButtonPaintPartsTest, TheTextMovesWithThePressedLook) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_TEXTCENTER | PBS_TEXTVCENTER, &block, "~Quit");
  SetColour(button, PP_FOREGROUNDCOLOR, kRed);
  Paint(button);
  const RECTL window{0, 0, 68, 32};
  const RECTL atRest = InkBounds(button, window, kRed);
  ASSERT_GT(atRest.xRight, atRest.xLeft) << "the text is drawn";
  const RECTL& text = Data(button).rcText;
  EXPECT_GE(atRest.xLeft, text.xLeft);
  EXPECT_LE(atRest.xRight, text.xRight);
  EXPECT_GE(atRest.yBottom, text.yBottom);
  EXPECT_LE(atRest.yTop, text.yTop);

  Data(button).buttonState = PBST_DOWN;
  Paint(button);
  EXPECT_EQ(InkBounds(button, window, kRed),
            (RECTL{atRest.xLeft + 1, atRest.yBottom - 1, atRest.xRight + 1, atRest.yTop - 1}));
}

// The focus indicator: around an image its left and bottom sides, dotted from their first corner;
// around a text one pel outside it on every side the content leaves room for. Not while a press
// is tracked.
TEST_F(PicButtonPaintPartsTest, TheFocusIndicatorIsDottedAroundTheImageOrTheText) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND image = Create(WS_VISIBLE | PBS_CHECKBOX, &block, "", 40, 40);
  SetColour(image, PP_ACTIVECOLOR, kRed);
  Data(image).hasFocus = 1;
  Paint(image);
  EXPECT_EQ(Pel(image, 2, 2), kRed) << "P4, where the left side starts";
  EXPECT_EQ(Pel(image, 2, 3), kFace);
  EXPECT_EQ(Pel(image, 2, 4), kRed);
  EXPECT_EQ(Pel(image, 36, 2), kRed) << "the bottom side, from P3 on";
  EXPECT_EQ(Pel(image, 37, 2), kFace);
  EXPECT_EQ(Pel(image, 20, 38), kHighlight) << "no top side";
  EXPECT_EQ(Pel(image, 38, 20), kShadow) << "no right side";

  Data(image).buttonState = PBST_UP | PBST_TRACKING;
  Paint(image);
  EXPECT_EQ(Pel(image, 2, 2), kFace) << "tracking a press";
  WinDestroyWindow(image);

  const HWND text = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_TEXTCENTER | PBS_TEXTVCENTER, &block, "~Quit");
  SetColour(text, PP_ACTIVECOLOR, kRed);
  Data(text).hasFocus = 1;
  Paint(text);
  const PicButtonData& d = Data(text);
  const RECTL focus = InkBounds(text, d.rcContent, kRed);
  EXPECT_EQ(focus, (RECTL{d.rcText.xLeft - 1, d.rcText.yBottom - 1, d.rcText.xRight + 1, d.rcText.yTop + 1}));
}

// The main window's button: no text, so the indicator lies on the image well that every timer step
// draws again; each step draws the indicator again after the image.
TEST_F(PicButtonPaintPartsTest, TheFocusIndicatorOfAnAnimatedButtonOutlastsItsTimerSteps) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_ANIMATEDBUTTON, 4, {0, 1, 2, 3}, 100);
  SetColour(hwnd, PP_ACTIVECOLOR, kRed);
  WinSetFocus(HWND_DESKTOP, hwnd);
  ASSERT_EQ(Data(hwnd).rcImageWell, (RECTL{3, 3, 65, 29}));
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    driver().Advance(100).RunScript();
    EXPECT_EQ(Data(hwnd).currentImage, (step + 1) % 4);
    EXPECT_EQ(Pel(hwnd, 3, 3), kRed) << "P4";
    EXPECT_EQ(Pel(hwnd, 3, 4), kFace);
    EXPECT_EQ(Pel(hwnd, 3, 5), kRed) << "the left side";
    EXPECT_EQ(Pel(hwnd, 63, 3), kRed) << "the bottom side";
  }
  WinSetFocus(HWND_DESKTOP, 0);
  driver().Advance(100).RunScript();
  EXPECT_EQ(Pel(hwnd, 3, 3), kFace) << "without the focus a step leaves no indicator";
}

}  // namespace
}  // namespace kestrova::test
