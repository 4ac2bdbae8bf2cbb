// Script features compiled in memory and read back: preprocessing, expressions, defaults, file resources.
#include <gtest/gtest.h>

#include "bitmap_file_writer.h"
#include "dlg/resource_dialog_template.h"
#include "dlg/resource_table.h"
#include "pm.h"
#include "tools_test_support.h"

namespace {

using kestrova::test::CompileText;
using kestrova::test::ResourceBytes;

// The single control of "DLGTEMPLATE 1 BEGIN DIALOG ... BEGIN <control> END END".
pm::dlg::DialogItem OnlyControl(const std::string& control, const std::string& before = "",
                                std::map<std::string, std::string> files = {}) {
  const auto resources = CompileText(
      before + "\nDLGTEMPLATE 1\nBEGIN\n DIALOG \"d\", 1, 0, 0, 10, 10\n BEGIN\n  " + control + "\n END\nEND\n",
      std::move(files));
  const auto& bytes = ResourceBytes(resources, RT_DIALOG, 1);
  const auto dialog = pm::dlg::ParseDialogTemplate(bytes.data(), bytes.size());
  EXPECT_TRUE(dialog.has_value());
  if (!dialog || dialog->root.children.size() != 1) return {};
  return dialog->root.children[0];
}

TEST(RcScript, StylesAreExpressionsOfNamesAndNumbers) {
  const struct {
    const char* style;
    ULONG expected;
  } cases[] = {
      {"WS_VISIBLE | WS_TABSTOP", WS_VISIBLE | WS_TABSTOP},
      {"(WS_VISIBLE | 0x10) & ~0x10", WS_VISIBLE},
      {"0x8000 + 2 * 3 - 1", 0x8005},
      {"010 | 1", 9},  // octal, as in C
      {"-1", 0xFFFFFFFF},
      {"4 / 2", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(OnlyControl(std::string("CONTROL \"\", 5, 0, 0, 1, 1, \"X\", ") + c.style).style, c.expected);
  }
}

TEST(RcScript, ShorthandStyleAddsToItsDefaultsAndNotRemoves) {
  EXPECT_EQ(OnlyControl("LTEXT \"t\", 5, 0, 0, 1, 1").style, SS_TEXT | DT_LEFT | DT_TOP | WS_GROUP | WS_VISIBLE);
  EXPECT_EQ(OnlyControl("PUSHBUTTON \"t\", 5, 0, 0, 1, 1, NOT WS_TABSTOP | BS_NOPOINTERFOCUS").style,
            BS_PUSHBUTTON | BS_NOPOINTERFOCUS | WS_VISIBLE);
  EXPECT_EQ(OnlyControl("CONTROL \"t\", 5, 0, 0, 1, 1, \"X\"").style, 0u);  // CONTROL: exactly what is written
}

// An item naming a resource gets the template form of an image's text: 0xFF, then the id low byte first.
TEST(RcScript, ResourceIdTextsAreWrittenAsTheMarkerAndTheId) {
  EXPECT_EQ(OnlyControl("ICON 1000, 5, 0, 0, 1, 1").text, "\xFF\xE8\x03");
  EXPECT_EQ(OnlyControl("CONTROL PTR, 5, 0, 0, 1, 1, \"GUISTATIC\", SS_ICON", "#define PTR 4711").text, "\xFF\x67\x12");
  EXPECT_EQ(OnlyControl("CONTROL 71, 5, 0, 0, 1, 1, \"GUISTATIC\", SS_BITMAP").text, "\xFF\x47");
  EXPECT_EQ(OnlyControl("CONTROL \"#71\", 5, 0, 0, 1, 1, \"GUIBUTTON\", BS_ICON").text, "#71");
}

TEST(RcScript, DefinesIncludesAndConditionsChooseValues) {
  const std::map<std::string, std::string> files = {
      {"ids.h",
       "#pragma once\n#define BASE 100\n#define NEXT (BASE + 1)\n#define TEXT \"not a number\"\n"
       "#define F(x) (x)\nstruct NotScript { int x = 1; };\n#if __cplusplus >= 201703L\n#define CXX 1\n#endif\n"},
  };
  const std::string valid =
      "#include \"ids.h\"\n#include \"ids.h\"\n#include <os2.h>\n"
      "#ifdef NEXT\n#define CHOSEN NEXT\n#else\n#define CHOSEN 0\n#endif\n"
      "#if defined(MISSING)\n#define OTHER 1\n#elif BASE - 100\n#define OTHER 2\n#else\n#define OTHER 3\n#endif\n"
      "#ifndef CXX\n#define NO_CXX 4\n#endif\n";
  const auto item = OnlyControl("CONTROL \"\", CHOSEN, OTHER, NO_CXX, 1, 1, \"X\"", valid, files);
  EXPECT_EQ(item.id, 101);
  EXPECT_EQ(item.x, 3);
  EXPECT_EQ(item.y, 4);
}

TEST(RcScript, BitmapAndPointerFilesAreTakenAsTheyAre) {
  using namespace kestrova::bitmap_file;
  FileImage image;
  image.bitmaps.push_back({2, 2, 1, {0, 0xFFFFFF}, PackPixels(2, 2, 1, {0, 1, 1, 0})});
  const std::vector<uint8_t> bmp = WriteBitmapFile(image, HeaderForm::Short12);
  image.type = BFT_POINTER;
  const std::vector<uint8_t> ptr = WriteBitmapFile(image, HeaderForm::Long64);
  const auto resources = CompileText(
      "BITMAP 5 \"pic.bmp\"\nICON 6 PRELOAD \"dir/arrow.ptr\"\n",
      {{"pic.bmp", std::string(bmp.begin(), bmp.end())}, {"dir/arrow.ptr", std::string(ptr.begin(), ptr.end())}});
  EXPECT_EQ(ResourceBytes(resources, RT_BITMAP, 5), bmp);
  EXPECT_EQ(ResourceBytes(resources, RT_POINTER, 6), ptr);
}

TEST(RcScript, EmptyScriptCompilesToNothing) { EXPECT_TRUE(CompileText("// nothing\n").empty()); }

}  // namespace
