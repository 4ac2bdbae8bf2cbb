// The runtime control classes: their descriptions by style, their window words after the platform
// class's own, and their class properties read, set and read back; the user's typing and clicking
// seen through them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "gui_dispatch.h"
#include "gui_image.h"
#include "gui_messages.h"
#include "gui_pointer.h"
#include "gui_string.h"
#include "gui_window_words.h"
#include "pm_controls.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;

// The tests look at the controls of the fixture's main window from two sides: raw messages and
// window words on the control's window, and GuiGetProperty and GuiSetProperty through a GuiControl
// reference. Expected values sit in tables, so a new control or property usually means a new row.
// Tests with user input first queue their steps on the driver and then run GuiProcessWindow under
// it. The last step dismisses the main window, and the results are read after that call has
// returned.
class ControlClassesTest : public ControlsTest {};

TEST_F(ControlClassesTest, EachControlDescribesItselfByItsStyleWithItsClassProcedure) {
  const struct {
    ULONG id;
    const char* typeName;  // "Before" when the description leaves the type name as it was
    PFNWP procedure;
  } cases[] = {
      {CTL_TEXT, "Static Text", GuiStaticProc},
      {CTL_GROUP, "Group Box", GuiStaticProc},
      {CTL_ICON, "Icon", GuiStaticProc},
      {CTL_BITMAP, "Bitmap", GuiStaticProc},
      {CTL_RECT, "Rectangle", GuiStaticProc},
      {CTL_SYSICON, "System Icon", GuiStaticProc},
      {CTL_ODD_STATIC, "Before", GuiStaticProc},
      {CTL_PUSH, "Push Button", GuiButtonProc},
      {CTL_CHECK, "Checkbox", GuiButtonProc},
      {CTL_RADIO, "Radio Button", GuiButtonProc},
      {CTL_3STATE, "3-State Checkbox", GuiButtonProc},
      {CTL_USER, "User Button", GuiButtonProc},
      {CTL_ENTRY, "Entry Field", GuiEntryFieldProc},
      {CTL_LISTBOX, "Listbox", GuiListBoxProc},
      {CTL_COMBO, "Combobox", GuiComboBoxProc},
      {CTL_MLE, "Multi-Line Entry", GuiMleProc},
      {CTL_VSCROLL, "Vert. Scrollbar", GuiScrollBarProc},
      {CTL_HSCROLL, "Horz. Scrollbar", GuiScrollBarProc},
  };
  for (const auto& c : cases) {
    const HWND control = Window(c.id);
    ASSERT_NE(control, 0u) << c.id;
    // The definition starts with recognisable values, so a field the control leaves alone can be
    // told from one it fills: the type name stays "Before" for a static of unlisted style, and the
    // module stays 77 for each control.
    GuiWindowDef def{"Before", 0, 0, 0, 0, nullptr, 77};
    EXPECT_EQ(LONGFROMMR(GuiRuntimeSend(control, WM_GUIGETWINDOW, MPVOID, MPFROMP(&def))), 0u);
    EXPECT_STREQ(def.typeName, c.typeName) << c.id;
    EXPECT_EQ(def.resourceId, c.id);
    EXPECT_EQ(def.hwndFrame, control) << c.id;
    EXPECT_EQ(def.hwndClient, control) << c.id;
    // A description names the client window as parent, while a reference filled by GuiGetControl
    // carries the frame there.
    EXPECT_EQ(def.hwndParent, mainDef_.hwndClient) << c.id;
    EXPECT_EQ(def.windowProc, c.procedure) << c.id;
    EXPECT_EQ(def.resourceModule, 77u) << "left as it was: " << c.id;
  }
}

TEST_F(ControlClassesTest, RuntimeWordsFollowThePlatformClassWords) {
  const struct {
    PCSZ runtimeClass, platformClass;
    ULONG id;
  } cases[] = {
      {GUI_CLASS_STATIC, WC_STATIC, CTL_TEXT},
      {GUI_CLASS_SCROLLBAR, WC_SCROLLBAR, CTL_VSCROLL},
      {GUI_CLASS_MLE, WC_MLE, CTL_MLE},
      {GUI_CLASS_LISTBOX, WC_LISTBOX, CTL_LISTBOX},
      {GUI_CLASS_ENTRYFIELD, WC_ENTRYFIELD, CTL_ENTRY},
      {GUI_CLASS_COMBOBOX, WC_COMBOBOX, CTL_COMBO},
      {GUI_CLASS_BUTTON, WC_BUTTON, CTL_PUSH},
  };
  // One loaded image serves all seven classes. The handle is asserted first, because a failed load
  // would make the checks on the stored pointer image meaningless.
  GuiImage pointer{};
  GuiImageLoad(&pointer, GUI_IMAGE_POINTER, PTR_CONTROL, RUNTIME_CONTROLS_TEST_MODULE);
  ASSERT_NE(GuiImageHandle(&pointer), 0u);
  for (const auto& c : cases) {
    CLASSINFO platform{}, runtime{};
    ASSERT_TRUE(WinQueryClassInfo(app().anchorBlock, c.platformClass, &platform));
    ASSERT_TRUE(WinQueryClassInfo(app().anchorBlock, c.runtimeClass, &runtime));
    // The runtime class keeps the platform class's words at their offsets and appends its own
    // block. If a platform class had 8 bytes of words, GuiDataIndex would give 8 and the pointer
    // image would lie at 8 + GUI_WW_POINTER_IMAGE.
    EXPECT_EQ(runtime.cbWindowData, platform.cbWindowData + GUI_WINDOW_WORDS_SIZE) << c.runtimeClass;
    // The style is inherited whole except for CS_PUBLIC, which the runtime class must not carry.
    EXPECT_EQ(runtime.flClassStyle, platform.flClassStyle & ~CS_PUBLIC) << c.runtimeClass;
    const HWND control = Window(c.id);
    const LONG index = GuiDataIndex(control);
    EXPECT_EQ(index, static_cast<LONG>(platform.cbWindowData)) << c.runtimeClass;
    // The property number travels in the high 16 bits of the first parameter; the low half, the
    // control's id in the property functions, is left 0 here.
    WinSendMsg(control, WM_GUISETPROPERTY, MPFROMLONG(PROP_POINTER << 16), MPFROMP(&pointer));
    EXPECT_EQ(WinQueryWindowPtr(control, index + GUI_WW_POINTER_IMAGE), GuiWindowPointerImage(control));
    EXPECT_NE(GuiWindowPointerImage(control), nullptr) << c.runtimeClass;
  }
  GuiImageDestroy(&pointer, GUI_DESTROY_REFERENCE);
}

// Each step sets one property (none for PROP_NONE) and then reads properties 15, 16 and 17.
constexpr ULONG PROP_NONE = 0;
// Steps build on each other, as the control is not reset between them. The scroll bar goes from
// {0, 100, 5} to {2, 100, 5} when property 15 is set to 2, then to {2, 50, 5} and {2, 50, 40};
// setting 18 changes none of the three.
struct Step {
  ULONG property;
  int16_t value;
  std::array<int16_t, 3> reads;
};
// The prepare function may be empty, in which case the control is read in the state the fixture
// created it in.
struct ClassCase {
  ULONG id;
  std::function<void(HWND)> prepare;
  std::vector<Step> steps;
};

TEST_F(ControlClassesTest, ClassPropertiesReadSetAndReadBack) {
  const auto send = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { WinSendMsg(hwnd, msg, mp1, mp2); };
  // Thirty items give the top index room to move. With them the list reads {30, -1, 0}: the count,
  // no selection, and the first item on top.
  const auto fillList = [&](HWND list) {
    for (int i = 0; i < 30; ++i) send(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP("item"));
  };
  const ClassCase cases[] = {
      {CTL_VSCROLL,
       [&](HWND bar) { send(bar, SBM_SETSCROLLBAR, MPFROMSHORT(5), MPFROM2SHORT(0, 100)); },
       {{PROP_NONE, 0, {0, 100, 5}},
        {PROP_RANGE_LOW, 2, {2, 100, 5}},
        {PROP_RANGE_HIGH, 50, {2, 50, 5}},
        {PROP_POSITION, 40, {2, 50, 40}},
        {18, 7, {2, 50, 40}}}},
      {CTL_ENTRY,
       [&](HWND entry) { send(entry, EM_SETSEL, MPFROM2SHORT(1, 3), MPVOID); },
       {{PROP_NONE, 0, {0, 1, 3}},  // the text limit reads 0
        {PROP_SEL_END, 5, {0, 1, 5}},
        {PROP_SEL_START, 2, {0, 2, 5}},
        {PROP_TEXT_LIMIT, 20, {0, 2, 5}}}},
      {CTL_LISTBOX,
       fillList,
       {{PROP_NONE, 0, {30, -1, 0}},
        {PROP_ITEM_COUNT, 7, {30, -1, 0}},
        {PROP_SELECTION, 3, {30, -1, 0}},
        {PROP_TOP_INDEX, 5, {30, -1, 5}}}},
      {CTL_COMBO, fillList, {{PROP_NONE, 0, {30, -1, 0}}, {PROP_TOP_INDEX, 4, {30, -1, 4}}}},
      {CTL_MLE,
       [&](HWND mle) { send(mle, MLM_SETSEL, MPFROMLONG(1), MPFROMLONG(3)); },
       {{PROP_TEXT_LIMIT, 20, {20, 1, 3}}, {PROP_SEL_END, 4, {20, 1, 4}}, {PROP_SEL_START, 0, {20, 0, 4}}}},
      {CTL_CHECK,
       nullptr,
       {{PROP_NONE, 0, {0, 0, 0}},
        {PROP_CHECK_STATE, 1, {1, 0, 0}},
        {PROP_DEFAULT_BUTTON, 1, {1, 0, 0}},  // only push buttons become the default
        {16, 1, {1, 0, 0}}}},
      {CTL_3STATE, nullptr, {{PROP_CHECK_STATE, 2, {2, 0, 0}}}},
      {CTL_DEFAULT,
       nullptr,
       {{PROP_NONE, 0, {0, 0, 1}}, {PROP_DEFAULT_BUTTON, 0, {0, 0, 0}}, {PROP_DEFAULT_BUTTON, 1, {0, 0, 1}}}},
      {CTL_TEXT, nullptr, {{PROP_NONE, 0, {0, 0, 0}}, {PROP_RANGE_LOW, 9, {0, 0, 0}}}},
  };
  for (const ClassCase& c : cases) {
    const GuiControl control = Control(c.id);
    if (c.prepare) c.prepare(control.hwndFrame);
    for (const Step& step : c.steps) {
      if (step.property != PROP_NONE) GuiSetProperty(&control, step.property, step.value);
      const std::array<int16_t, 3> reads{GuiGetProperty(&control, 15), GuiGetProperty(&control, 16),
                                         GuiGetProperty(&control, 17)};
      // All three properties are compared after each set, so a set that disturbs a neighbouring
      // property fails too.
      EXPECT_EQ(reads, step.reads) << "control " << c.id << " after setting " << step.property << " to " << step.value;
    }
  }
}

// Index 3 lies within the 30 items and is accepted; 99 lies beyond them and gives FALSE. The check
// box answers 0 although its set takes effect, so a zero result does not by itself mean failure.
TEST_F(ControlClassesTest, TopIndexSetAnswersWithThePlatformsAnswerOtherSetsWithZero) {
  const GuiControl list = Control(CTL_LISTBOX);
  for (int i = 0; i < 30; ++i) WinSendMsg(list.hwndFrame, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("item"));
  EXPECT_EQ(GuiSetProperty(&list, PROP_TOP_INDEX, 3), TRUE);
  EXPECT_EQ(GuiSetProperty(&list, PROP_TOP_INDEX, 99), FALSE);
  const GuiControl check = Control(CTL_CHECK);
  EXPECT_EQ(GuiSetProperty(&check, PROP_CHECK_STATE, 1), 0);
}

TEST_F(ControlClassesTest, EntryFieldTextLimitOfTwoLimitsTyping) {
  const GuiControl entry = Control(CTL_ENTRY);
  // The field is emptied first, so that the limit of 2 is measured against the typed characters
  // alone: of "abcd" only "ab" gets in.
  GuiString empty{};
  GuiStrFromText(&empty, "");
  GuiSetTextProperty(&entry, PROP_TEXT, &empty);
  GuiStrDestroy(&empty, GUI_DESTROY_TEXT);
  GuiSetProperty(&entry, PROP_TEXT_LIMIT, 2);
  // These calls only queue the steps. They are carried out inside Run, while GuiProcessWindow is
  // processing the window.
  driver()
      .WaitForWindow("Controls")
      .Do("focus the entry field", [&] { GuiSetFocus(&entry); })
      .Type("abcd")
      .Do("close", [&] { DismissMain(); });
  driver().Run([&] { GuiProcessWindow(&mainDef_); });
  char text[16] = "";
  // The entry field is queried after GuiProcessWindow has returned, which relies on dismissal
  // leaving the window in existence.
  WinQueryWindowText(entry.hwndFrame, sizeof text, text);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(GuiGetProperty(&entry, PROP_TEXT_LIMIT), 0) << "the limit is not read back";
}

TEST_F(ControlClassesTest, CheckBoxClickedByTheUserReadsCheckedAndIsNotTheDefault) {
  const GuiControl check = Control(CTL_CHECK, "Checkbox");
  driver().WaitForWindow("Controls").Click(CentreOf(check.hwndFrame)).Do("close", [&] { DismissMain(); });
  driver().Run([&] { GuiProcessWindow(&mainDef_); });
  EXPECT_EQ(GuiGetProperty(&check, PROP_CHECK_STATE), 1);
  // Taking the click changes the check state only; property 17 stays 0 because a check box is no
  // push button.
  EXPECT_EQ(GuiGetProperty(&check, PROP_DEFAULT_BUTTON), 0);
}

TEST_F(ControlClassesTest, MleTextGoesThroughTheTransferBufferWhichItDoesNotKeep) {
  const GuiControl mle = Control(CTL_MLE);
  GuiString text{}, read{};
  GuiStrFromText(&text, "first line\nsecond");
  GuiSetTextProperty(&mle, PROP_TEXT, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);  // the MLE must not hold on to the caller's text
  GuiGetTextProperty(&read, &mle, PROP_TEXT);
  EXPECT_STREQ(GuiStrText(&read), "first line\nsecond");
  GuiStrDestroy(&read, GUI_DESTROY_TEXT);

  // Without a buffer of its own the MLE moves nothing; one left behind would be freed memory.
  IPT at = 0;
  // The count of 4 asks for a real transfer, so a result of 0 shows that no buffer is set rather
  // than that nothing was requested.
  ULONG bytes = 4;
  EXPECT_EQ(LONGFROMMR(WinSendMsg(mle.hwndFrame, MLM_EXPORT, MPFROMP(&at), MPFROMP(&bytes))), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(mle.hwndFrame, MLM_IMPORT, MPFROMP(&at), MPFROMLONG(4))), 0u);

  // The string was destroyed above and is passed again on purpose. A missing text must empty the
  // control just as an empty one would.
  GuiSetTextProperty(&mle, PROP_TEXT, &text);  // now missing: the empty text
  GuiGetTextProperty(&read, &mle, PROP_TEXT);
  EXPECT_STREQ(GuiStrText(&read), "");
  GuiStrDestroy(&read, GUI_DESTROY_TEXT);
  EXPECT_EQ(WinQueryWindowTextLength(mle.hwndFrame), 0);
}

}  // namespace
}  // namespace kestrova::test
