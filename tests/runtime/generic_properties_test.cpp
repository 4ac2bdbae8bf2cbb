// The generic properties 1 to 14 as every runtime control answers them: set, read back, and the
// numbers that give 0.
#include <gtest/gtest.h>

#include "gui_alloc.h"
#include "gui_messages.h"
#include "gui_string.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

class GenericPropertiesTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    WinShowWindow(mainDef_.hwndFrame, TRUE);  // so that a shown control is visible
  }
  static SWP PositionOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
  }
};

// The cases run one after the other on the same label and build on each other, so the position is
// read afresh before each one. Only the field that belongs to the property may differ afterwards.
TEST_F(GenericPropertiesTest, SetThenReadBackChangesOnlyWhatIsSet) {
  const struct {
    ULONG property;
    // Negative values must survive the round trip, as the -5 for PROP_X checks.
    int16_t value;
  } cases[] = {
      {PROP_X, -5},      {PROP_Y, 12},      {PROP_CX, 50},     {PROP_CY, 30},     {PROP_ID, 700},
      {PROP_VISIBLE, 0}, {PROP_ENABLED, 0}, {PROP_VISIBLE, 1}, {PROP_ENABLED, 1},
  };
  // The description is taken once, before the id changes to 700. Later rows go on using its window
  // handle, which a new id leaves alone.
  const GuiControl label = Control(CTL_TEXT, "Static Text");
  for (const auto& c : cases) {
    const SWP before = PositionOf(label.hwndFrame);
    EXPECT_EQ(GuiSetProperty(&label, c.property, c.value), 0) << c.property;
    EXPECT_EQ(GuiGetProperty(&label, c.property), c.value) << c.property;
    const SWP after = PositionOf(label.hwndFrame);
    EXPECT_EQ(after.x, c.property == PROP_X ? c.value : before.x) << c.property;
    EXPECT_EQ(after.y, c.property == PROP_Y ? c.value : before.y) << c.property;
    EXPECT_EQ(after.cx, c.property == PROP_CX ? c.value : before.cx) << c.property;
    EXPECT_EQ(after.cy, c.property == PROP_CY ? c.value : before.cy) << c.property;
  }
  EXPECT_EQ(Window(700), label.hwndFrame) << "found by its new id";
}

// Asks the platform itself about the window, where the test above only compares what the runtime's
// own getter says.
TEST_F(GenericPropertiesTest, VisibilityEnablingAndUpdateReachThePlatform) {
  const GuiControl label = Control(CTL_TEXT);
  GuiSetProperty(&label, PROP_VISIBLE, 0);
  EXPECT_FALSE(WinIsWindowVisible(label.hwndFrame));
  GuiSetProperty(&label, PROP_ENABLED, 0);
  EXPECT_FALSE(WinIsWindowEnabled(label.hwndFrame));
  // Turns drawing off and then on, in this order, so that the label is not left with drawing
  // switched off. The property can only be set: reading it gives 0 in both states.
  for (const int16_t update : {0, 1}) {
    GuiSetProperty(&label, PROP_UPDATE, update);
    EXPECT_EQ(GuiGetProperty(&label, PROP_UPDATE), 0) << "drawing " << update << " reads 0";
  }
}

TEST_F(GenericPropertiesTest, NumbersOutsideTheTableReadZeroAndSetNothing) {
  const GuiControl label = Control(CTL_TEXT);
  const SWP before = PositionOf(label.hwndFrame);
  // Takes numbers below, between and beyond the valid ones. The value 3 differs from the label's
  // id, so a number that fell through to a real property would show up in the position or id
  // compared below.
  for (const ULONG property : {0u, 8u, 9u, 99u}) {
    EXPECT_EQ(GuiSetProperty(&label, property, 3), 0) << property;
    EXPECT_EQ(GuiGetLongProperty(&label, property), 0) << property;
  }
  const SWP after = PositionOf(label.hwndFrame);
  EXPECT_EQ((std::vector<LONG>{after.x, after.y, after.cx, after.cy}),
            (std::vector<LONG>{before.x, before.y, before.cx, before.cy}));
  EXPECT_EQ(WinQueryWindowUShort(label.hwndFrame, QWS_ID), CTL_TEXT);
}

TEST_F(GenericPropertiesTest, EmptyTextReadsEmptyAndAMissingStringSetsTheEmptyText) {
  const GuiControl empty = Control(CTL_EMPTY_TEXT), label = Control(CTL_TEXT);
  GuiString text{}, missing{};
  GuiGetTextProperty(&text, &empty, PROP_TEXT);
  // Checked with ASSERT because a null pointer means a missing string, and the comparison on the
  // next line would read through it.
  ASSERT_NE(GuiStrText(&text), nullptr) << "empty, not missing";
  EXPECT_STREQ(GuiStrText(&text), "");
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);

  GuiStrFromText(&text, "New text");
  GuiSetTextProperty(&label, PROP_TEXT, &text);
  // The caller's string is destroyed before the text is read back, so the control cannot be
  // relying on the caller's memory.
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  // The getter returns the string it has filled, which allows it to be used directly here. The
  // text still belongs to the caller, who destroys it on the next line.
  EXPECT_STREQ(GuiStrText(GuiGetTextProperty(&text, &label, PROP_TEXT)), "New text");
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  GuiSetTextProperty(&label, PROP_TEXT, GuiStrInit(&missing));
  EXPECT_EQ(WinQueryWindowTextLength(label.hwndFrame), 0);
}

TEST_F(GenericPropertiesTest, TextReadWithoutMemoryIsMissing) {
  // The static text and the multi-line entry field must both cope with a failed allocation.
  for (const ULONG id : {CTL_TEXT, CTL_MLE}) {
    const GuiControl control = Control(id);
    GuiString text{};
    // Allocations fail from here on, and -1 switches the failure off again. Only the read stands
    // between the two calls, so neither the lookup of the control before it nor the test's own
    // output after it is affected.
    GuiAllocFailAfter(0);
    GuiGetTextProperty(&text, &control, PROP_TEXT);
    GuiAllocFailAfter(-1);
    EXPECT_EQ(GuiStrText(&text), nullptr) << id;
  }
}

TEST_F(GenericPropertiesTest, ParentAndOwnerAreDescribedIntoTheBufferTheRequestCarries) {
  const HWND label = Window(CTL_TEXT);
  GuiWindowDef parent{}, owner{};
  // The property number travels in the high word of the first parameter, hence the shift by 16.
  // The second parameter carries the buffer that receives the description, and without one the
  // request answers null.
  WinSendMsg(label, WM_GUIGETPROPERTY, MPFROMLONG(PROP_PARENT << 16), MPFROMP(&parent));
  WinSendMsg(label, WM_GUIGETPROPERTY, MPFROMLONG(PROP_OWNER << 16), MPFROMP(&owner));
  EXPECT_STREQ(parent.typeName, "Frame") << "the client, which copies the main window's definition";
  EXPECT_EQ(parent.hwndClient, mainDef_.hwndClient);
  EXPECT_STREQ(owner.typeName, "Frame");
  EXPECT_EQ(WinSendMsg(label, WM_GUIGETPROPERTY, MPFROMLONG(PROP_PARENT << 16), MPVOID), nullptr) << "no buffer";
}

TEST_F(GenericPropertiesTest, NewParentAndOwnerComeFromDefinitions) {
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
  const GuiControl entry = Control(CTL_ENTRY), list = Control(CTL_LISTBOX);
  // Owner and parent are passed as the address of a definition, not as a window handle. Both a
  // control's description and a window's definition will do, as the list box and the dialog show.
  GuiSetLongProperty(&entry, PROP_OWNER, reinterpret_cast<intptr_t>(&list));
  EXPECT_EQ(WinQueryWindow(entry.hwndFrame, QW_OWNER), list.hwndFrame);
  // The owner was set to the list box first, on purpose: the list box stays in the main window, so
  // the move has an owner to drop.
  GuiSetLongProperty(&entry, PROP_PARENT, reinterpret_cast<intptr_t>(&dialogDef_));
  EXPECT_EQ(WinQueryWindow(entry.hwndFrame, QW_PARENT), dialogDef_.hwndFrame);
  EXPECT_EQ(WinQueryWindow(entry.hwndFrame, QW_OWNER), HWND_DESKTOP) << "the old owner lies outside the new parent";
  EXPECT_EQ(WinQueryWindow(dialogDef_.hwndFrame, QW_TOP), entry.hwndFrame) << "on top of its new siblings";
  EXPECT_EQ(GuiSetLongProperty(&entry, PROP_PARENT, 0), 0) << "no definition, no change";
  EXPECT_EQ(WinQueryWindow(entry.hwndFrame, QW_PARENT), dialogDef_.hwndFrame);
  // The entry field is a child of the dialog by now and is destroyed along with it.
  GuiDestroyWindow(&dialogDef_);
}

}  // namespace
}  // namespace kestrova::test
