#include <gtest/gtest.h>

#include <string>

#include "gui_error.h"

namespace {

TEST(RuntimeErrorText, NamesCodeSubCodeAndCause) {
  EXPECT_EQ(std::string(GuiFormatRuntimeError(GUIERR_NOT_CREATED, 0, nullptr)),
            "ErrCode: 00000004\nSubCode: 00000000 \nCause: Window not created.");
  EXPECT_EQ(std::string(GuiFormatRuntimeError(GUIERR_RECURSION, 0x00010BB9, "abc")),
            "ErrCode: 00000005\nSubCode: 00010BB9 (abc)\nCause: Recursive event loop.");
  // An empty detail is the same as none.
  EXPECT_EQ(std::string(GuiFormatRuntimeError(2, 0, "")),
            "ErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero.");
}

TEST(RuntimeErrorText, CodesOutsideTheTableAreUnknown) {
  for (int32_t code : {8, 100, -1}) {
    std::string text = GuiFormatRuntimeError(code, 0, nullptr);
    EXPECT_NE(text.find("Cause: Unknown error."), std::string::npos) << code;
  }
  EXPECT_EQ(std::string(GuiFormatRuntimeError(-1, 0, nullptr)).substr(0, 17), "ErrCode: FFFFFFFF");
}

TEST(RuntimeErrorText, OverlongDetailIsCutNotOverrun) {
  std::string detail(1000, 'x');
  std::string text = GuiFormatRuntimeError(1, 0, detail.c_str());
  EXPECT_LT(text.size(), 264u);
  EXPECT_EQ(text.substr(0, 17), "ErrCode: 00000001");
}

TEST(RuntimeError, ReportsTheBoxTextAndReturnsZero) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(GuiRuntimeError(GUIERR_DIVIDE_BY_ZERO, 0, nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Runtime Error\nErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero.\n");
}

}  // namespace
