// Images of statics and buttons: loaded from the owner's resource module at creation, shown
// through the platform control, and destroyed with the control.
#include <gtest/gtest.h>

#include "gui_dispatch.h"
#include "gui_window_words.h"
#include "pm_controls.h"
#include "pm_pointer.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

// The tests follow an image from the control's creation to its end. LoadedImage reads the handle
// from the runtime's part of the window words, SM_QUERYHANDLE asks a static what it displays, and
// PointerAlive asks the platform whether a handle is still valid. Together they tell apart an
// image that is loaded, one that is shown and one that has been destroyed.
class ControlImagesTest : public ControlsTest {
 protected:
  // The image handle a control loaded for itself, as the runtime keeps it.
  static LHANDLE LoadedImage(HWND control) {
    return WinQueryWindowULong(control, GuiDataIndex(control) + GUI_WW_IMAGE);
  }
  static bool PointerAlive(HPOINTER pointer) {
    POINTERINFO info{};
    return WinQueryPointerInfo(pointer, &info);
  }
};

TEST_F(ControlImagesTest, IconStaticShowsThePointerOfItsOwnersModuleAndKeepsItsStyle) {
  const HWND icon = Window(CTL_ICON);
  const LHANDLE shown = LONGFROMMR(WinSendMsg(icon, SM_QUERYHANDLE, MPVOID, MPVOID));
  ASSERT_NE(shown, 0u) << "pointer " << PTR_CONTROL << " of module " << RUNTIME_CONTROLS_TEST_MODULE;
  EXPECT_EQ(LoadedImage(icon), shown);
  // The low four bits of the style hold the kind of static, which must still be the icon kind
  // after loading.
  EXPECT_EQ(WinQueryWindowULong(icon, QWL_STYLE) & 0x000F, SS_ICON);
  EXPECT_EQ(WinQueryWindowTextLength(icon), 0) << "created with the empty text";
}

TEST_F(ControlImagesTest, MissingImageResourcesLeaveTheControlAsItsTemplateSays) {
  for (const ULONG id : {CTL_MISSING_ICON, CTL_BITMAP}) {
    const HWND control = Window(id);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(control, SM_QUERYHANDLE, MPVOID, MPVOID)), 0u) << id;
    EXPECT_EQ(LoadedImage(control), 0u) << id;
    char text[8] = "";
    WinQueryWindowText(control, sizeof text, text);
    // When loading fails, the text that names the image stays in place, while a successful load
    // leaves the control with an empty text.
    EXPECT_STREQ(text, "\xFF\x95\x02") << "the template's marker and id " << PTR_MISSING << ": " << id;
  }
}

TEST_F(ControlImagesTest, IconButtonLoadsThePointerItsTextNamesAndShowsNoText) {
  const HWND button = Window(CTL_ICON_BUTTON);
  const HPOINTER pointer = LoadedImage(button);
  EXPECT_NE(pointer, 0u);
  EXPECT_TRUE(PointerAlive(pointer));
  EXPECT_EQ(WinQueryWindowTextLength(button), 0);
  EXPECT_EQ(LoadedImage(Window(CTL_PUSH)), 0u) << "a text button loads nothing";
}

TEST_F(ControlImagesTest, ImagesGoWithTheirControls) {
  // The handles are fetched before the window is destroyed, because the window words holding them
  // go with it. Both are asserted alive first, so that a failing query afterwards proves their
  // destruction.
  const HPOINTER staticImage = LoadedImage(Window(CTL_ICON));
  const HPOINTER buttonImage = LoadedImage(Window(CTL_ICON_BUTTON));
  ASSERT_TRUE(PointerAlive(staticImage));
  ASSERT_TRUE(PointerAlive(buttonImage));
  EXPECT_EQ(GuiDestroyWindow(&mainDef_), 1);
  EXPECT_FALSE(PointerAlive(staticImage));
  EXPECT_FALSE(PointerAlive(buttonImage));
}

}  // namespace
}  // namespace kestrova::test
