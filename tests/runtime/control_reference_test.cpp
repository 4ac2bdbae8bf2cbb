// Control references: the look-up by id and type name, the property forms and their request
// encoding, the empty-handle report of every operation that checks it, and describing windows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "gui_dispatch.h"
#include "gui_error.h"
#include "gui_image.h"
#include "gui_list.h"
#include "gui_messages.h"
#include "gui_pic_image_slots.h"
#include "gui_pointer.h"
#include "gui_string.h"
#include "gui_window_ops.h"
#include "pm_controls.h"
#include "pm_frame.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

// References come from GuiGetControl, through the fixture's Control, and are then handed to the
// property, list and window functions. A look-up that finds nothing yields a reference with an
// empty window handle, and the tests separate the functions that report such a handle from those
// that silently give an empty result. A RuntimeErrorLog collects the reports, and
// NotCreatedReports counts them in its text. Other tests use a probe window to see the messages
// the property functions send, or ask windows to describe themselves.
class ControlReferenceTest : public ControlsTest {
 protected:
  // The number of "Window not created" reports in an error log's text.
  static int NotCreatedReports(const std::string& text) {
    int count = 0;
    // The search resumes one character after each hit, so repeated reports are counted singly.
    for (size_t at = text.find("ErrCode: 00000004"); at != std::string::npos;
         at = text.find("ErrCode: 00000004", at + 1))
      ++count;
    return count;
  }
};

TEST_F(ControlReferenceTest, LookUpFillsTheReferenceAndNeverComparesTheTypeName) {
  // The type name is deliberately wrong for a list box. It is copied into the reference as given
  // and has no say in which window is found.
  const GuiControl list = Control(CTL_LISTBOX, "Checkbox");
  EXPECT_STREQ(list.typeName, "Checkbox");
  EXPECT_EQ(list.resourceId, static_cast<ULONG>(CTL_LISTBOX));
  EXPECT_EQ(list.hwndFrame, Window(CTL_LISTBOX));
  EXPECT_EQ(list.hwndClient, list.hwndFrame);
  EXPECT_EQ(list.hwndParent, mainDef_.hwndFrame);
  // The look-up leaves the procedure null, whereas a control's answer to WM_GUIGETWINDOW fills it
  // in.
  EXPECT_EQ(list.windowProc, nullptr);
  EXPECT_EQ(list.resourceModule, static_cast<HMODULE>(RUNTIME_CONTROLS_TEST_MODULE));
  WinSendMsg(list.hwndFrame, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("one"));
  EXPECT_EQ(GuiGetProperty(&list, PROP_ITEM_COUNT), 1) << "the reference works whatever its type name";

  const std::string longName(40, 'x');
  EXPECT_EQ(Control(CTL_TEXT, longName.c_str()).typeName, std::string(23, 'x')) << "cut to 23 characters";
}

TEST_F(ControlReferenceTest, MenuNamesFindTheMenuOrTheMenuWindowItself) {
  const HWND menu = WinWindowFromID(mainDef_.hwndFrame, FID_MENU);
  ASSERT_NE(menu, 0u);
  // CMD_FIRST is the id of a menu command. For the menu type names the reference therefore holds
  // the menu's window, and the id only tells which item is meant.
  EXPECT_EQ(Control(CMD_FIRST, "Menu Bar").hwndFrame, menu);
  // A definition describing the menu window, as a menu describes itself.
  const GuiWindowDef menuDef{"Menu Bar", FID_MENU, menu, menu, mainDef_.hwndFrame, nullptr, 0};
  for (const char* name : {"Sub Menu", "Menu Item"}) {
    GuiControl item{};
    GuiGetControl(&menuDef, &item, CMD_FIRST, name);
    EXPECT_EQ(item.hwndFrame, menu) << name;
    EXPECT_EQ(item.resourceId, static_cast<ULONG>(CMD_FIRST)) << name;
  }
}

TEST_F(ControlReferenceTest, MissingControlGivesAnEmptyReferenceWhoseFirstUseIsReported) {
  // The log is opened before the look-up, so the single report counted below covers both the
  // look-up and the use.
  RuntimeErrorLog errors(app().anchorBlock);
  const GuiControl missing = Control(999);
  EXPECT_EQ(missing.hwndFrame, 0u);
  EXPECT_EQ(GuiGetProperty(&missing, PROP_X), 0);
  EXPECT_EQ(NotCreatedReports(errors.Text()), 1) << "the use is reported, the look-up is not: " << errors.Text();
}

TEST_F(ControlReferenceTest, LookUpInAWindowThatIsNotLoadedIsReported) {
  RuntimeErrorLog errors(app().anchorBlock);
  GuiControl control{};
  // The dialog's definition has not been loaded yet. The look-up itself reports this, unlike one
  // that misses in a loaded window, but it still fills in the requested id.
  GuiGetControl(&dialogDef_, &control, CTL_DIALOG_LIST, "Listbox");
  EXPECT_EQ(control.hwndFrame, 0u);
  EXPECT_EQ(control.resourceId, static_cast<ULONG>(CTL_DIALOG_LIST));
  EXPECT_EQ(NotCreatedReports(errors.Text()), 1) << errors.Text();
}

TEST_F(ControlReferenceTest, EveryCheckedOperationReportsAnEmptyReferenceOnceAndGivesItsEmptyResult) {
  const GuiControl empty = Control(999);
  GuiString text{}, missing{};
  GuiImage image{};
  // The values start at 1, so that GuiClientRect can be seen to leave its output alone when it
  // fails.
  int32_t x = 1, y = 1, cx = 1, cy = 1;
  const struct {
    const char* operation;
    std::function<bool()> givesEmpty;
  } cases[] = {
      {"GuiGetProperty", [&] { return GuiGetProperty(&empty, PROP_ID) == 0; }},
      {"GuiSetProperty", [&] { return GuiSetProperty(&empty, PROP_ID, 5) == 0; }},
      {"GuiGetTextProperty", [&] { return GuiStrText(GuiGetTextProperty(&text, &empty, PROP_TEXT)) == nullptr; }},
      {"GuiSetTextProperty", [&] { return GuiSetTextProperty(&empty, PROP_TEXT, &missing) == 0; }},
      {"GuiGetLongProperty", [&] { return GuiGetLongProperty(&empty, PROP_ID) == 0; }},
      {"GuiSetLongProperty", [&] { return GuiSetLongProperty(&empty, PROP_ID, 5) == 0; }},
      {"GuiGetImageProperty",
       [&] {
         // The handle is tested before the image is destroyed, as the result refers to the same
         // image.
         const bool none = GuiImageHandle(GuiGetImageProperty(&image, &empty, PROP_POINTER)) == 0;
         GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
         return none;
       }},
      {"GuiGetRealProperty", [&] { return GuiGetRealProperty(&empty, 30) == 0.0; }},
      {"GuiSetRealProperty", [&] { return GuiSetRealProperty(&empty, 30, 1.5) == 0; }},
      {"GuiSetFocus", [&] { return GuiSetFocus(&empty) == 0; }},
      {"GuiClientRect", [&] { return GuiClientRect(&empty, &x, &y, &cx, &cy) == 0 && x == 1; }},
      {"GuiRestoreWindow", [&] { return GuiRestoreWindow(&empty) == 0; }},
      {"GuiMinimizeWindow", [&] { return GuiMinimizeWindow(&empty) == 0; }},
      {"GuiMaximizeWindow", [&] { return GuiMaximizeWindow(&empty) == 0; }},
      {"GuiActivateWindow", [&] { return GuiActivateWindow(&empty) == 0; }},
      {"GuiCaptureMouse", [&] { return GuiCaptureMouse(&empty) == 0; }},
      {"GuiPicSetImage", [&] { return GuiPicSetImage(&empty, 0, &image) == 0; }},
      {"GuiPicQueryImage",
       [&] {
         const bool none = GuiImageHandle(GuiPicQueryImage(&image, &empty, 0)) == 0;
         GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);
         return none;
       }},
      {"GuiPicSetImageFlags", [&] { return GuiPicSetImageFlags(&empty, 0, 1) == 0; }},
      {"GuiPicQueryImageFlags", [&] { return GuiPicQueryImageFlags(&empty, 0) == 0; }},
  };
  for (const auto& c : cases) {
    // Each case gets a log of its own, so its count cannot include reports from the cases before
    // it.
    RuntimeErrorLog errors(app().anchorBlock);
    EXPECT_TRUE(c.givesEmpty()) << c.operation;
    EXPECT_EQ(NotCreatedReports(errors.Text()), 1) << c.operation << ": " << errors.Text();
  }
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

TEST_F(ControlReferenceTest, ListOperationsAndANullCaptureReportNothing) {
  const GuiControl empty = Control(999);
  GuiString text{}, item{};
  GuiStrFromText(&text, "x");
  // The log is opened after the look-up and the string's creation, so it covers just the calls
  // below.
  RuntimeErrorLog errors(app().anchorBlock);
  EXPECT_EQ(GuiListInsert(&empty, LIT_END, &text), 0);
  EXPECT_EQ(GuiListDelete(&empty, 0), 0);
  EXPECT_EQ(GuiListDeleteAll(&empty), 0);
  EXPECT_EQ(GuiListSelect(&empty, 0, 1), 0);
  EXPECT_EQ(GuiListSetHandle(&empty, 0, 7), 0);
  EXPECT_EQ(GuiListGetHandle(&empty, 0), 0u);
  EXPECT_EQ(GuiListSetText(&empty, 0, &text), 0);
  EXPECT_EQ(GuiListSelection(&empty, LIT_FIRST), 0);
  EXPECT_EQ(GuiStrText(GuiListItemText(&item, &empty, 0)), nullptr);
  EXPECT_EQ(GuiCaptureMouse(nullptr), 0);
  EXPECT_EQ(NotCreatedReports(errors.Text()), 0) << errors.Text();
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

// A probe window answers property 30 with a real number and records what the forms send.
TEST_F(ControlReferenceTest, FormsEncodeTheRequestAndShapeTheAnswer) {
  MPARAM lastRequest = nullptr, lastValue = nullptr;
  double setReal = 0.0;
  OnMessage([&](HWND, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
    // Other messages, such as those sent while the probe is being created, go on to the default
    // procedure.
    if (msg != WM_GUIGETPROPERTY && msg != WM_GUISETPROPERTY) return std::nullopt;
    lastRequest = mp1;
    lastValue = mp2;
    // The second parameter is a buffer for real numbers and null for plain reads, so it is written
    // only if present.
    if (msg == WM_GUIGETPROPERTY && mp2) *static_cast<double*>(PVOIDFROMMP(mp2)) = 2.5;
    // Property 30 is the only one set with a pointer here. Property 31 carries its value in the
    // parameter itself, which must not be dereferenced.
    if (msg == WM_GUISETPROPERTY && SHORT2FROMMP(mp1) == 30) setReal = *static_cast<const double*>(PVOIDFROMMP(mp2));
    return MRFROMLONG(0x12348765);
  });
  // The id is wider than 16 bits on purpose. Only 0x0042 fits into the request, which for property
  // 30 becomes 0x001E0042.
  GuiControl probe{"Probe", 0x10042, CreateProbe(), 0, 0, nullptr, 0};
  probe.hwndClient = probe.hwndFrame;

  // The answer 0x12348765 is cut to 0x8765, whose top bit is set, so the result is -30875.
  // GuiGetLongProperty returns all 32 bits.
  EXPECT_EQ(GuiGetProperty(&probe, 30), static_cast<int16_t>(0x8765)) << "low 16 bits, signed";
  EXPECT_EQ(LONGFROMMP(lastRequest), (30u << 16) | 0x0042) << "property high, id low";
  EXPECT_EQ(GuiGetLongProperty(&probe, 30), 0x12348765);
  EXPECT_EQ(GuiSetProperty(&probe, 31, -5), 0x12348765);
  // The value -5 is 0xFFFB in 16 bits. Sign extension would have sent 0xFFFFFFFB instead.
  EXPECT_EQ(LONGFROMMP(lastValue), 0xFFFBu) << "the 16-bit value zero-extended";
  EXPECT_EQ(GuiSetLongProperty(&probe, 31, 0x7FFF1234), 0x12348765);
  EXPECT_EQ(LONGFROMMP(lastValue), 0x7FFF1234u);
  EXPECT_EQ(GuiGetRealProperty(&probe, 30), 2.5);
  GuiSetRealProperty(&probe, 30, -0.25);
  EXPECT_EQ(setReal, -0.25);
}

TEST_F(ControlReferenceTest, TextAndImageFormsCopyWhatTheWindowHandsOver) {
  const GuiControl label = Control(CTL_TEXT);
  GuiString text{};
  EXPECT_STREQ(GuiStrText(GuiGetTextProperty(&text, &label, PROP_TEXT)), "Label");
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);

  GuiImage pointer{}, read{};
  EXPECT_EQ(GuiImageHandle(GuiGetImageProperty(&read, &label, PROP_POINTER)), 0u) << "none yet";
  GuiImageDestroy(&read, GUI_DESTROY_REFERENCE);
  GuiImageLoad(&pointer, GUI_IMAGE_POINTER, PTR_CONTROL, RUNTIME_CONTROLS_TEST_MODULE);
  // The address of the image structure is passed as an integer. Reading the property gives the
  // address of the structure kept for the label's window, not of the one passed in.
  GuiSetLongProperty(&label, PROP_POINTER, reinterpret_cast<intptr_t>(&pointer));
  EXPECT_EQ(GuiGetLongProperty(&label, PROP_POINTER),
            reinterpret_cast<intptr_t>(GuiWindowPointerImage(label.hwndFrame)));
  GuiGetImageProperty(&read, &label, PROP_POINTER);
  EXPECT_EQ(GuiImageHandle(&read), GuiImageHandle(&pointer));
  // Setting and reading the property each add a reference to one shared object and do not
  // duplicate the pointer, so each holder has to destroy its own.
  EXPECT_EQ(pointer.object->referenceCount, 3) << "the test's, the label's and the copy read";
  GuiImageDestroy(&read, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&pointer, GUI_DESTROY_REFERENCE);
}

TEST_F(ControlReferenceTest, DescriptionsOfWindowsOfEveryKind) {
  // The dialog must be loaded before the table is built, since the rows copy its window handles.
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
  const struct {
    const char* what;
    HWND window;
    const char* typeName;
    HWND frame;
  } cases[] = {
      {"the main window's frame", mainDef_.hwndFrame, "Frame", mainDef_.hwndFrame},
      {"its client", mainDef_.hwndClient, "Frame", mainDef_.hwndFrame},
      {"a dialog", dialogDef_.hwndFrame, "Dialog", dialogDef_.hwndFrame},
      {"the desktop", GuiDesktopDef()->hwndFrame, "Desktop", GuiDesktopDef()->hwndFrame},
      {"the object window", GuiObjectDef()->hwndFrame, "Object", GuiObjectDef()->hwndFrame},
      {"a control", Window(CTL_ENTRY), "Entry Field", Window(CTL_ENTRY)},
      {"a platform window, which answers nothing", WinWindowFromID(mainDef_.hwndFrame, FID_TITLEBAR), "", 0},
  };
  for (const auto& c : cases) {
    // The definition starts zeroed, so a window that does not answer leaves an empty type name and
    // a null frame. A client is described by its frame, not by itself.
    GuiWindowDef def{};
    GuiDescribeWindow(&def, c.window);
    EXPECT_STREQ(def.typeName, c.typeName) << c.what;
    EXPECT_EQ(def.hwndFrame, c.frame) << c.what;
  }
  GuiDestroyWindow(&dialogDef_);
}

TEST_F(ControlReferenceTest, OwnerWithinLiftsAWindowToTheParentsChildren) {
  const HWND frame = mainDef_.hwndFrame, client = mainDef_.hwndClient, entry = Window(CTL_ENTRY);
  // The entry is a child of the client, which is a child of the frame. Climbing from the entry
  // stops at the window directly below the given parent: the client for the frame, the entry
  // itself for the client.
  EXPECT_EQ(GuiOwnerWithin(frame, entry), client) << "a grandchild gives its parent";
  EXPECT_EQ(GuiOwnerWithin(client, entry), entry) << "a child gives itself";
  EXPECT_EQ(GuiOwnerWithin(client, frame), HWND_DESKTOP) << "outside the parent: the desktop";
  EXPECT_EQ(GuiOwnerWithin(client, HWND_DESKTOP), HWND_DESKTOP);
  // A null window stays null and is not replaced by the desktop.
  EXPECT_EQ(GuiOwnerWithin(client, 0), 0u);
}

}  // namespace
}  // namespace kestrova::test
