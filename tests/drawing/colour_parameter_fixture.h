// Static windows to hang colour presentation parameters on, for the tests of colours of windows and
// of controls.
#pragma once
#include "platform_test.h"
#include "pm_controls.h"
#include "pm_presparam.h"

class ColourParameterTest : public pm::harness::PlatformTest {
 protected:
  HWND Create(HWND owner = 0) {
    return WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 40, 20, owner, HWND_TOP, 1, nullptr, nullptr);
  }
  static void Set(HWND window, ULONG attribute, LONG value) {
    ASSERT_TRUE(WinSetPresParam(window, attribute, sizeof value, &value));
  }
};
