// Owner drawing: with PBS_OWNERDRAW a paint offers each part to the owner by WM_DRAWITEM, in the
// order it draws them, with the part's rectangle and the presentation space it is drawing into;
// what the owner draws there reaches the window and the control leaves that part out.
#include <gtest/gtest.h>

#include "picbutton_paint.h"
#include "picbutton_paint_fixture.h"

namespace kestrova::test {
namespace {

using PicButtonOwnerDrawTest = PicButtonPaintTest;

std::vector<LONG> Parts(const std::vector<OWNERITEM>& items) {
  std::vector<LONG> parts;
  for (const OWNERITEM& item : items) parts.push_back(item.idItem);
  return parts;
}

TEST_F(PicButtonOwnerDrawTest, EveryPartIsOfferedInOrderWithItsRectangle) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_OWNERDRAW | PBS_TEXTCENTER, &block, "Go");
  SetSolidPointer(button, 0, 0x0000FF, 0x0501);
  PicButtonData& d = Data(button);
  d.hasFocus = 1;
  offered_.clear();
  Paint(button);

  const std::vector<LONG> expected{PBDI_EMPHASIS, PBDI_BORDER, PBDI_EDGE, PBDI_IMAGE, PBDI_TEXT, PBDI_FOCUS};
  ASSERT_EQ(Parts(offered_), expected);
  const RECTL rects[] = {d.rcWindow, d.rcBorder, d.rcEdge, d.rcImageNow, d.rcTextNow, d.rcFocus};
  for (size_t i = 0; i < offered_.size(); ++i) {
    const OWNERITEM& item = offered_[i];
    EXPECT_EQ(item.rclItem, rects[i]) << "part " << item.idItem;
    EXPECT_EQ(item.hwnd, button);
    EXPECT_NE(item.hps, 0u);
    EXPECT_EQ(item.fsState, 0u) << "the current slot";
    EXPECT_EQ(item.fsAttribute, 1u) << "at rest";
    EXPECT_EQ(item.fsStateOld | item.fsAttributeOld | item.hItem, 0u);
  }
  EXPECT_EQ(offered_[0].hps, offered_[3].hps) << "the frame and the image go to the off-screen bitmap";
  EXPECT_NE(offered_[3].hps, offered_[4].hps) << "the text goes to the window";

  offered_.clear();
  d.buttonState = PBST_DOWN;
  Paint(button);
  ASSERT_FALSE(offered_.empty());
  EXPECT_EQ(offered_[0].fsAttribute, 0u) << "held down";
  EXPECT_EQ(offered_[3].rclItem, d.rcImagePressed);
}

// The text area is a part of its own where the image lies beside the text or is framed.
TEST_F(PicButtonOwnerDrawTest, TheTextAreaIsOfferedBesideTheImage) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | PBS_CHECKBOX | PBS_OWNERDRAW | PBS_IMAGEBESIDETEXT, &block, "Go", 100, 40);
  SetSolidPointer(button, 0, 0x0000FF, PBI_VCENTER);
  offered_.clear();
  Paint(button);
  const std::vector<LONG> expected{PBDI_BORDER, PBDI_EDGE, PBDI_TEXTAREA, PBDI_IMAGE, PBDI_TEXT};
  EXPECT_EQ(Parts(offered_), expected);
  EXPECT_EQ(offered_[2].rclItem, Data(button).rcContent);
}

// What the owner draws into the presentation space it is given shows; the control's own drawing of
// that part does not. Without PBS_OWNERDRAW nothing is offered.
TEST_F(PicButtonOwnerDrawTest, WhatTheOwnerDrawsReplacesThePart) {
  const std::vector<int16_t> block = Block(1, 1, 1);
  const HWND button = Create(WS_VISIBLE | PBS_PUSHBUTTON | PBS_OWNERDRAW, &block);
  SetSolidPointer(button, 0, 0x0000FF, 0x0501);
  ownerDraws_ = {PBDI_EDGE, PBDI_IMAGE};
  Paint(button);
  EXPECT_EQ(Pel(button, 2, 15), ownerFill_) << "the owner's edge";
  EXPECT_EQ(Pel(button, 34, 15), ownerFill_) << "the owner's image";
  EXPECT_EQ(Pel(button, 1, 15), kShadow) << "the control's border";
  WinDestroyWindow(button);

  offered_.clear();
  const HWND plain = Create(WS_VISIBLE | PBS_PUSHBUTTON, &block);
  Paint(plain);
  EXPECT_TRUE(offered_.empty());
  EXPECT_EQ(Pel(plain, 2, 15), kHighlight);
}

}  // namespace
}  // namespace kestrova::test
