// Scripts the compiler refuses: each error names the file and line, and the tool exits non-zero.
#include <gtest/gtest.h>

#include "pm.h"
#include "tools_test_support.h"

namespace {

using kestrova::test::CompileText;

std::string ErrorOf(const std::string& script, std::map<std::string, std::string> files = {}) {
  try {
    CompileText(script, std::move(files));
  } catch (const kestrova::rc::CompileError& e) {
    return e.Describe();
  }
  return "(accepted)";
}

std::string InDialog(const std::string& control) {
  return "DLGTEMPLATE 1\nBEGIN\n DIALOG \"d\", 1, 0, 0, 10, 10\n BEGIN\n  " + control + "\n END\nEND\n";
}

TEST(RcErrors, EachErrorNamesFileLineAndCause) {
  const struct {
    std::string script;
    std::string error;
  } cases[] = {
      {InDialog("CONTROL \"\", 5, 0, 0, 1, 1, \"X\", WS_VISIBLE | WS_FOO"), "test.rc:5: unknown style WS_FOO"},
      {InDialog("LTEXT \"t\", UNKNOWN_ID, 0, 0, 1, 1"), "test.rc:5: unknown item id UNKNOWN_ID"},
      {InDialog("LTEXT \"t\", 5, 0, 0, 70000, 1"), "test.rc:5: width 70000 is out of range (-32768 to 32767)"},
      {InDialog("LTEXT \"t\" 5, 0, 0, 1, 1"), "test.rc:5: ',' expected after the item's text, not '5'"},
      {InDialog("CONTROL \"\", 5, 0, 0, 1, 1, \"#x\""), "test.rc:5: bad class name \"#x\""},
      {InDialog("CONTROL \"\", 5, 0, 0, 1, 1, \"X\"\n CTLDATA 6, 1"),
       "test.rc:6: control data must start with its own length: the block has 4 bytes, its first word says 6"},
      {InDialog("CONTROL \"\", 5, 0, 0, 1, 1, \"X\"\n CTLDATA 4, 70000"), "test.rc:6: word 70000 is out of range"},
      {InDialog("CONTROL \"\", 5, 0, 0, 1, 1, \"X\", 1 / 0"), "test.rc:5: division by zero"},
      {InDialog("LTEXT \"t\", 5, 0, 0, 1, " + std::string(300, '(') + "1" + std::string(300, ')')),
       "test.rc:5: expression nested too deeply"},
      {InDialog("LTEXT \"t\", 5, 0, 0, 1, " + std::string(300, '-') + "1"), "test.rc:5: expression nested too deeply"},
      {InDialog("MENUITEM \"x\", 1"), "test.rc:5: 'MENUITEM' is not a dialog item"},
      {InDialog("ICON 512, 5, 0, 0, 1, 1"), "test.rc:5: resource id 512 cannot be a text: its low byte is 0"},
      {"DLGTEMPLATE 1\nBEGIN\n DIALOG \"d\", 1, 0, 0, 1, 1, 0, FCF_TITLEBAR\n CTLDATA 1L\nEND\n",
       "test.rc:4: control data given twice"},
      {"MENU 1\nBEGIN\n MENUITEM \"a\", 1\n", "test.rc:3: END expected before the end of the input"},
      {"MENU 1\nBEGIN\n ITEM \"a\", 1\nEND\n", "test.rc:3: MENUITEM or SUBMENU expected, not 'ITEM'"},
      {"ACCELTABLE 1\nBEGIN\n \"ab\", 1\nEND\n", "test.rc:3: a character key is one character, not \"ab\""},
      {"ACCELTABLE 1\nBEGIN\n \"a\", 1, CHAR, VIRTUALKEY\nEND\n",
       "test.rc:3: an accelerator is a character, a virtual key or a scan code, not more than one"},
      {"STRINGTABLE\nBEGIN\n 1, \"a\"\n 1, \"b\"\nEND\n",
       "test.rc:4: duplicate STRINGTABLE string 1 (first at test.rc:3)"},
      {"STRINGTABLE\nBEGIN\n 1, \"a\\x00\"\nEND\n", "test.rc:3: a string may not hold a zero byte"},
      {"STRINGTABLE\nBEGIN\n 1, \"open\nEND\n", "test.rc:3: unterminated string"},
      {"\n\nFOO 1\n", "test.rc:3: unknown statement FOO"},
      {"POINTER 1 \"missing.ptr\"\n", "test.rc:1: cannot open missing.ptr"},
      {"BITMAP 1 \"text.bmp\"\n", "test.rc:1: text.bmp is not a bitmap file"},
      {"POINTER 1 \"bad.art\"\n", "bad.art:3: unknown colour 'Z'"},
      {"#include \"none.h\"\n", "test.rc:1: cannot open include file none.h"},
      {"#include \"ids.h\"\n", "ids.h:2: #if without #endif"},
      {"#define F(x) x\n", "test.rc:1: #define with parameters is not supported"},
      {"#define S \"text\"\n", "test.rc:1: value expected, not a string"},
      {"#define EMPTY\nSTRINGTABLE\nBEGIN\n EMPTY, \"a\"\nEND\n", "test.rc:4: EMPTY has no number value"},
      {"#endif\n", "test.rc:1: #endif without #if"},
      {"#warning x\n", "test.rc:1: unknown directive #warning"},
      {"/* open\n", "test.rc:1: unterminated comment"},
      {"STRINGTABLE\nBEGIN\n 0x, \"a\"\nEND\n", "test.rc:3: bad number 0x"},
      {"STRINGTABLE ; \n", "test.rc:1: unexpected character ';'"},
  };
  const std::map<std::string, std::string> files = {
      {"text.bmp", "hello"},
      {"bad.art", "pointer-art\nimage\nZZ\n"},
      {"ids.h", "#define A 1\n#ifdef A\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.script, files), c.error) << c.script;
}

TEST(RcTool, WritesTheSourceAndItsDependencies) {
  kestrova::test::ScratchDir dir;
  dir.Write("ids.h", "#define ID 7\n");
  const std::string script = dir.Write("good.rc", "#include \"ids.h\"\nSTRINGTABLE\nBEGIN\n ID, \"seven\"\nEND\n");
  const auto result = kestrova::test::RunTool(
      KESTROVA_RC_TOOL, {"--module", "3", "--depfile", dir.Path("out.d"), "-o", dir.Path("out.cpp"), script});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const std::string source = dir.Read("out.cpp");
  EXPECT_NE(source.find("ResourceRegistrar kRegistrar(3, kResources"), std::string::npos);
  EXPECT_NE(source.find("{5, 7, kResource0, 5}"), std::string::npos);         // RT_STRING 7, five bytes
  EXPECT_NE(source.find("0x73, 0x65, 0x76, 0x65, 0x6E"), std::string::npos);  // "seven"
  EXPECT_NE(dir.Read("out.d").find(dir.Path("ids.h")), std::string::npos);
}

TEST(RcTool, StopsWithTheLineAndWritesNothing) {
  kestrova::test::ScratchDir dir;
  const std::string script =
      dir.Write("kestrov2.rc", "DLGTEMPLATE 1\nBEGIN\n DIALOG \"d\", 1, 0, 0, 1, 1, WS_FOO\nEND\n");
  const auto result = kestrova::test::RunTool(KESTROVA_RC_TOOL, {"-o", dir.Path("out.cpp"), script});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.output, script + ":3: unknown style WS_FOO\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path("out.cpp")));

  EXPECT_EQ(kestrova::test::RunTool(KESTROVA_RC_TOOL, {dir.Path("missing.rc"), "-o", dir.Path("out.cpp")}).exitCode, 1);
  EXPECT_EQ(kestrova::test::RunTool(KESTROVA_RC_TOOL, {script}).exitCode, 2);  // no output named
}

}  // namespace
