// Fixture of the control tests: the seven runtime control classes registered as the program
// registers its own, and the "Frame" WIN_CONTROLS (runtime_controls_test.rc, module 81) loaded
// hidden, with one control of every class.
#pragma once
#include "gui_control.h"
#include "gui_control_classes.h"
#include "gui_window_ops.h"
#include "runtime_controls_test_ids.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {

class ControlsTest : public RuntimeWindowTest {
 protected:
  void SetUp() override {
    RuntimeWindowTest::SetUp();
    const HAB hab = app().anchorBlock;
    for (auto registerClass : {GuiRegisterStatic, GuiRegisterScrollBar, GuiRegisterMle, GuiRegisterListBox,
                               GuiRegisterEntryField, GuiRegisterComboBox, GuiRegisterButton})
      ASSERT_TRUE(registerClass(hab));
    Define(mainDef_, WIN_CONTROLS, "Frame");
    Define(dialogDef_, DLG_CONTROLS, "Dialog");
    mainDef_.resourceModule = RUNTIME_CONTROLS_TEST_MODULE;
    dialogDef_.resourceModule = RUNTIME_CONTROLS_TEST_MODULE;
    ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  }

  // A reference to a control of the main window.
  GuiControl Control(ULONG id, const char* typeName = "Control") {
    GuiControl control{};
    GuiGetControl(&mainDef_, &control, id, typeName);
    return control;
  }
  HWND Window(ULONG id) const { return WinWindowFromID(mainDef_.hwndClient, id); }
  // Ends the main window's modal run from a script step: dismissed, and the loop woken.
  void DismissMain() {
    GuiDismissWindow(&mainDef_, 0);
    WinPostMsg(mainDef_.hwndFrame, WM_NULL, MPVOID, MPVOID);
  }
};

}  // namespace kestrova::test
