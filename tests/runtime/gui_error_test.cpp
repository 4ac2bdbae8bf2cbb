// The "Runtime Error" box: its three lines for the codes in and outside the table, with and without
// a detail, its title, button, icon and owner; and its text on standard error without a window system.
#include <gtest/gtest.h>

#include <string>

#include "gui_decimal.h"
#include "gui_error.h"
#include "runtime_app_test.h"
#include "shown_box.h"

namespace kestrova::test {
namespace {

using RuntimeErrorBoxTest = RuntimeAppTest;

TEST_F(RuntimeErrorBoxTest, ShowsCodeSubCodeAndCause) {
  const struct {
    int32_t code;
    uint32_t subCode;
    const char* detail;
    const char* text;
  } cases[] = {
      {4, 0, nullptr, "ErrCode: 00000004\nSubCode: 00000000 \nCause: Window not created."},
      {8, 0, nullptr, "ErrCode: 00000008\nSubCode: 00000000 \nCause: Unknown error."},
      {100, 0, nullptr, "ErrCode: 00000064\nSubCode: 00000000 \nCause: Unknown error."},
      {-1, 0, nullptr, "ErrCode: FFFFFFFF\nSubCode: 00000000 \nCause: Unknown error."},
      {5, 0x00020BB9, "abc", "ErrCode: 00000005\nSubCode: 00020BB9 (abc)\nCause: Recursive event loop."},
      {2, 0, "", "ErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero."},  // empty detail: none
      {3, 0xFFFF1001, nullptr, "ErrCode: 00000003\nSubCode: FFFF1001 \nCause: Window load failed."},
  };
  const HPOINTER errorIcon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, FALSE);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t result = -1;
    const ShownBox box =
        RunAndReadBox(driver(), "Runtime Error", "OK", [&] { result = GuiRuntimeError(c.code, c.subCode, c.detail); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(box.icon, errorIcon);
    EXPECT_TRUE(box.systemMenu);  // MB_MOVEABLE
    EXPECT_EQ(box.owner, WinQueryDesktopWindow(app().anchorBlock, 0));
    EXPECT_EQ(box.id, 0);
    EXPECT_EQ(result, 0);
  }
}

TEST_F(RuntimeErrorBoxTest, AnOverlongDetailIsCutAndTheCauseKept) {
  const std::string detail(1000, 'x');
  const ShownBox box = RunAndReadBox(driver(), "Runtime Error", "OK", [&] { GuiRuntimeError(1, 0, detail.c_str()); });
  EXPECT_EQ(box.text, "ErrCode: 00000001\nSubCode: 00000000 (" + std::string(194, 'x') + ")\nCause: Out of memory.");
}

TEST_F(RuntimeErrorBoxTest, TheValueTypesReportInTheBoxOnceTheRuntimeHasStarted) {
  GuiDecimal five, zero, quotient;
  GuiDecFromText(&five, "5");
  GuiDecFromText(&zero, "0");
  const ShownBox box = RunAndReadBox(driver(), "Runtime Error", "OK", [&] { GuiDecDiv(&quotient, &five, &zero); });
  EXPECT_EQ(box.text, "ErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero.");
  for (GuiDecimal* d : {&five, &zero, &quotient}) GuiDecDestroy(d, GUI_DESTROY_DIGITS);
}

TEST(RuntimeErrorWithoutWindowSystem, WritesTheBoxToStandardErrorAndReturnsZero) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(GuiRuntimeError(GUIERR_DIVIDE_BY_ZERO, 0, nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Runtime Error\nErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero.\n");
}

}  // namespace
}  // namespace kestrova::test
