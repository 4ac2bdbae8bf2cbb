// The program built without its resources: the main window's template is missing, the runtime says
// so in its error box, and the program ends with exit code 0 without running any window.
#include <gtest/gtest.h>

#include <string>

#include "pm_shell.h"
#include "program_test.h"

namespace kestrova::test {
namespace {

using pm::harness::ScriptDriver;
using pm::harness::WindowWithText;

using MissingTemplateTest = ProgramTest;

TEST_F(MissingTemplateTest, TheRuntimeReportsItAndTheProgramEndsWithZero) {
  std::string reported;
  HSWITCH switchEntry = 1;
  const int exitCode = RunProgram({"startup"}, [&](ScriptDriver& driver) {
    driver.WaitForWindow("Runtime Error")
        .Do("read the box",
            [&] {
              const auto tree = driver.Tree();
              const auto* code = pm::harness::FindInTree(tree, [](const pm::harness::WindowInfo& w) {
                return w.visible && w.text.find("ErrCode:") != std::string::npos;
              });
              if (code) reported = code->text;
              switchEntry = WinQuerySwitchHandle(0, GuiApp()->processId);
            })
        .Click(WindowWithText("OK"));
  });
  EXPECT_EQ(reported.substr(0, 17), "ErrCode: 00000003") << reported;
  EXPECT_EQ(switchEntry, 0u) << "no switch-list entry without a main window";
  EXPECT_EQ(MainWindowDef.hwndFrame, 0u);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace kestrova::test
