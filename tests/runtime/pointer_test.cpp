// Mouse pointers through the runtime's chain: a dialog's pointer wins over a control's own, the
// title bar keeps the platform's, the control under a pointer still sees its mouse movements, and
// the pointer images go with their windows.
#include <gtest/gtest.h>

#include "gui_image.h"
#include "gui_messages.h"
#include "gui_pointer.h"
#include "gui_window_record.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_font.h"
#include "pm_frame.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;
using pm::harness::PointIn;
using pm::harness::WindowWithText;

// The tests tell by its handle which pointer is in effect, so the fixture holds one image for the
// dialog and one for its list box. SetUp loads the dialog without running it, which leaves a test
// free to set pointers before or during GuiProcessWindow.
class PointerTest : public RuntimeWindowTest {
 protected:
  void SetUp() override {
    RuntimeWindowTest::SetUp();
    GuiImageLoad(&dialogPointer_, GUI_IMAGE_POINTER, PTR_IMAGE, RUNTIME_WINDOW_TEST_MODULE);
    GuiImageLoad(&listPointer_, GUI_IMAGE_POINTER, PTR_IMAGE, RUNTIME_WINDOW_TEST_MODULE);
    ASSERT_NE(GuiImageHandle(&dialogPointer_), 0u);
    // Both images come from the same resource. If they shared one handle, a test could not tell
    // the dialog's pointer from the list box's.
    ASSERT_NE(GuiImageHandle(&listPointer_), GuiImageHandle(&dialogPointer_));
    ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
    dialog_ = dialogDef_.hwndFrame;
    list_ = WinWindowFromID(dialog_, CTL_LIST);
  }
  void TearDown() override {
    // The fixture's own references are dropped first, because the base TearDown ends the
    // application.
    GuiImageDestroy(&dialogPointer_, GUI_DESTROY_REFERENCE);
    GuiImageDestroy(&listPointer_, GUI_DESTROY_REFERENCE);
    RuntimeWindowTest::TearDown();
  }
  static void SetPointer(HWND hwnd, const GuiImage* image) {
    // The property number travels in the high half of mp1. The message is sent, not posted, so the
    // window has handled it by the time this returns. The tests pass a null image for a window
    // that is to have no pointer.
    WinSendMsg(hwnd, WM_GUISETPROPERTY, MPFROMLONG(PROP_POINTER << 16), MPFROMP(image));
  }
  static HPOINTER Shown() { return WinQueryPointer(HWND_DESKTOP); }
  static HPOINTER Arrow() { return WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE); }
  // A point of the dialog's client area above the OK button, where no control is.
  POINTL EmptyPlace() const {
    // The button's position is relative to the dialog and y grows upwards, so adding the height
    // and 15 lands above its top edge: with y 10 and cy 20 the point is at 45.
    SWP ok{};
    WinQueryWindowPos(WinWindowFromID(dialog_, DID_OK), &ok);
    return {ok.x + ok.cx / 2, ok.y + ok.cy + 15};
  }

  GuiImage dialogPointer_{};
  GuiImage listPointer_{};
  HWND dialog_ = 0;
  HWND list_ = 0;
};

TEST_F(PointerTest, DialogPointerWinsOverTheControlsOwnTheTitleBarKeepsThePlatforms) {
  struct Case {
    const char* what;
    bool dialogHasOne, listHasOne;
    HPOINTER overList, overEmptyPlace;
  };
  const HPOINTER dialogs = GuiImageHandle(&dialogPointer_), lists = GuiImageHandle(&listPointer_);
  // With both set, the dialog's pointer is expected even over the list box. The list box's own
  // shows only when the dialog has none, and then only over the list box itself.
  const Case cases[] = {
      {"both", true, true, dialogs, dialogs},
      {"the list box's only", false, true, lists, Arrow()},
      {"neither", false, false, Arrow(), Arrow()},
  };
  // The same loaded dialog is run for each case, since the OK click ends the run without
  // destroying the window. Both properties are set each time, null included, so that no pointer is
  // left over from the case before.
  for (const Case& c : cases) {
    SetPointer(dialog_, c.dialogHasOne ? &dialogPointer_ : nullptr);
    SetPointer(list_, c.listHasOne ? &listPointer_ : nullptr);
    HPOINTER overList = 0, overTitle = 0, overEmpty = 0;
    // Each "note" step reads the pointer while the mouse still rests where the step before put it.
    // After the run only the noted handles are left to compare.
    driver()
        .WaitForWindow("Dialog")
        .MoveTo(CentreOf(list_))
        .Do("note", [&] { overList = Shown(); })
        .MoveTo(CentreOf(WinWindowFromID(dialog_, FID_TITLEBAR)))
        .Do("note", [&] { overTitle = Shown(); })
        .MoveTo(PointIn(dialog_, EmptyPlace()))
        .Do("note", [&] { overEmpty = Shown(); })
        .Click(WindowWithText("OK"));
    driver().Run([&] { GuiProcessWindow(&dialogDef_); });
    EXPECT_EQ(overList, c.overList) << c.what;
    EXPECT_EQ(overTitle, Arrow()) << c.what;
    EXPECT_EQ(overEmpty, c.overEmptyPlace) << c.what;
  }
}

TEST_F(PointerTest, PointerShowsAtOnceWhenTheMouseIsOverTheWindow) {
  HPOINTER shown = 0;
  driver()
      .WaitForWindow("Dialog")
      .MoveTo(PointIn(dialog_, EmptyPlace()))
      .Do("give the dialog a pointer",
          [&] {
            // The mouse is already at rest over the dialog, and the pointer is read in the same
            // step without a further move. The change must therefore take effect while the
            // property is being set.
            SetPointer(dialog_, &dialogPointer_);
            shown = Shown();
          })
      .Click(WindowWithText("OK"));
  driver().Run([&] { GuiProcessWindow(&dialogDef_); });
  EXPECT_EQ(shown, GuiImageHandle(&dialogPointer_));
}

TEST_F(PointerTest, ControlUnderAPointerStillSeesItsMouseMovements) {
  for (const char* text : {"one", "two", "three", "four"})
    WinSendMsg(list_, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text));
  SetPointer(dialog_, &dialogPointer_);
  SetPointer(list_, &listPointer_);
  RECTL rect{};
  WinQueryWindowRect(list_, &rect);
  // The row height is taken from the list box's own font, so the drag hits the intended rows
  // whatever font is in use.
  const HPS hps = WinGetPS(list_);
  FONTMETRICS metrics{};
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  WinReleasePS(hps);
  const LONG item = metrics.lMaxBaselineExt, border = 2;
  // Rows count down from the top edge while y grows upwards. With yTop 100 and a row height of 16,
  // the middle of row 2 is at 100 - 2 - 32 - 8 = 58.
  const auto row = [&](LONG r) { return PointIn(list_, {20, rect.yTop - border - r * item - item / 2}); };
  driver().WaitForWindow("Dialog").Drag(row(0), row(2)).Click(WindowWithText("OK"));
  driver().Run([&] { GuiProcessWindow(&dialogDef_); });
  // The drag ends on row 2, which is "three" counted from zero. The cast keeps the sign, so that
  // LIT_NONE would show as -1.
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list_, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID))), 2)
      << "the drag selection follows the mouse";
}

TEST_F(PointerTest, PointerImagesGoWithTheirWindows) {
  SetPointer(dialog_, &dialogPointer_);
  SetPointer(list_, &listPointer_);
  SetPointer(list_, &listPointer_);  // replacing one drops the old reference
  ASSERT_NE(GuiWindowRecordOf(dialog_)->framePointer, nullptr);
  ASSERT_NE(GuiWindowPointerImage(list_), nullptr);
  // One reference is the test's and one the window's. Had setting the pointer twice kept the
  // replaced reference, the count would be 3.
  EXPECT_EQ(listPointer_.object->referenceCount, 2);
  EXPECT_EQ(dialogPointer_.object->referenceCount, 2);
  EXPECT_EQ(GuiDestroyWindow(&dialogDef_), 1);
  EXPECT_EQ(listPointer_.object->referenceCount, 1);
  EXPECT_EQ(dialogPointer_.object->referenceCount, 1);
  // The last references go: every image object and its pointer with them.
  const HPOINTER pointer = GuiImageHandle(&listPointer_);
  GuiImageDestroy(&dialogPointer_, GUI_DESTROY_REFERENCE);
  GuiImageDestroy(&listPointer_, GUI_DESTROY_REFERENCE);
  // The references are emptied because TearDown destroys both once more and must not meet the ones
  // already released.
  GuiImageInit(&dialogPointer_);
  GuiImageInit(&listPointer_);
  EXPECT_EQ(GuiImageListHead(), nullptr);
  POINTERINFO info{};
  // The handle was noted before the release. That the platform no longer knows it shows the
  // pointer itself was destroyed, and not just the object that held it.
  EXPECT_FALSE(WinQueryPointerInfo(pointer, &info));
}

}  // namespace
}  // namespace kestrova::test
