// GuiGetControlFont and GuiSetControlFont: ordinary controls through PP_FONTNAMESIZE, the multi-line
// entry through its font attributes.
#include <cstring>
#include <string>

#include "control_reference.h"
#include "gui_control_font.h"
#include "platform_test.h"
#include "pm_controls.h"
#include "pm_font.h"
#include "pm_presparam.h"
#include "scoped_text.h"

namespace {

// The tests set a font by name and read it back by name, for a static and for a multi-line entry,
// which keep it in different places. FontOf and SetFont wrap the two functions under test and own
// the runtime strings passed to them. An ordinary control's font is also checked directly in its
// presentation parameter, and a multi-line entry's in the attributes that MLM_QUERYFONT returns.
class ControlFontTest : public pm::harness::PlatformTest {
 protected:
  // Every window is a child of the desktop, so only the owner argument links two of them. That is
  // the link a font is inherited through in the test below.
  HWND Create(PCSZ windowClass, HWND owner = 0) {
    return WinCreateWindow(HWND_DESKTOP, windowClass, "", 0, 0, 0, 120, 60, owner, HWND_TOP, 1, nullptr, nullptr);
  }
  // A result of std::nullopt means that the control reported no font at all, which differs from an
  // empty name.
  static std::optional<std::string> FontOf(const GuiControl& control) {
    ScopedText font;
    GuiGetControlFont(font.get(), &control);
    return font.text();
  }
  static BOOL SetFont(const GuiControl& control, const char* name) {
    ScopedText font(name);
    return GuiSetControlFont(&control, font.get());
  }
  static FATTRS QueryFont(HWND mle) {
    FATTRS attrs{};
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(mle, MLM_QUERYFONT, MPFROMP(&attrs), 0)));
    return attrs;
  }
};

TEST_F(ControlFontTest, AnOrdinaryControlKeepsItsFontAsPresentationParameter) {
  const GuiControl control = ControlReference(Create(WC_STATIC), "Static Text");
  EXPECT_EQ(FontOf(control), std::nullopt);
  EXPECT_TRUE(SetFont(control, "10.Helv Bold.Underscore"));
  EXPECT_EQ(FontOf(control), "10.Helv Bold.Underscore");
  char value[40] = {};
  ULONG found = 0;
  // The size counts the terminator: 23 characters and a zero byte make 24.
  EXPECT_EQ(WinQueryPresParam(control.hwndClient, PP_FONTNAMESIZE, 0, &found, sizeof value, value, QPF_NOINHERIT), 24u);
  EXPECT_STREQ(value, "10.Helv Bold.Underscore");
  // A font is set again in each round, so that both the empty and the missing name have something
  // to remove.
  for (const char* none : {"", static_cast<const char*>(nullptr)}) {
    ASSERT_TRUE(SetFont(control, "8.Courier"));
    EXPECT_TRUE(SetFont(control, none));
    EXPECT_EQ(FontOf(control), std::nullopt) << (none ? "empty" : "missing");
  }
}

TEST_F(ControlFontTest, AFontInheritedFromTheOwnerIsNotTheControlsOwn) {
  const HWND owner = Create(WC_STATIC);
  ASSERT_TRUE(WinSetPresParam(owner, PP_FONTNAMESIZE, 7, "9.Helv"));
  const GuiControl control = ControlReference(Create(WC_STATIC, owner), "Static Text");
  EXPECT_EQ(FontOf(control), std::nullopt);
}

TEST_F(ControlFontTest, AnOverlongParameterIsReadUpToOneHundredBytes) {
  const GuiControl control = ControlReference(Create(WC_STATIC), "Static Text");
  // The name has 153 characters, of which the first 100 are read: "10." and 97 times F.
  const std::string name = "10." + std::string(150, 'F');
  ASSERT_TRUE(WinSetPresParam(control.hwndClient, PP_FONTNAMESIZE, static_cast<ULONG>(name.size() + 1), name.c_str()));
  EXPECT_EQ(FontOf(control), name.substr(0, 100));
}

TEST_F(ControlFontTest, AMultiLineEntryTakesItsFontByMessage) {
  const GuiControl control = ControlReference(Create(WC_MLE), "Multi-Line Entry");
  EXPECT_TRUE(SetFont(control, "12.Courier.Underscore"));
  const FATTRS attrs = QueryFont(control.hwndClient);
  EXPECT_STREQ(attrs.szFacename, "Courier");
  // Twelve points become a baseline extent of 16, a ratio of 4 to 3.
  EXPECT_EQ(attrs.lMaxBaselineExt, 16);
  EXPECT_EQ(attrs.fsSelection, FATTR_SEL_UNDERSCORE);
  // Read back as the point size it was set with; the presentation parameter is not involved.
  EXPECT_EQ(FontOf(control), "12.Courier");
  // At that ratio most of these sizes give no whole extent, for example 7 points give 9 1/3 and 11
  // give 14 2/3. The size read back must still be the one that was set, so the conversion back has
  // to undo the rounding.
  for (const char* name : {"7.Helv", "8.Helv", "10.Tms Rmn", "11.Helv", "18.Times New Roman Italic"}) {
    ASSERT_TRUE(SetFont(control, name));
    EXPECT_EQ(FontOf(control), name);
  }
  ULONG found = 0;
  char value[8];
  EXPECT_EQ(WinQueryPresParam(control.hwndClient, PP_FONTNAMESIZE, 0, &found, sizeof value, value, QPF_NOINHERIT), 0u);
}

TEST_F(ControlFontTest, AMissingOrEmptyNameResetsTheMultiLineEntrysFont) {
  const GuiControl control = ControlReference(Create(WC_MLE), "Multi-Line Entry");
  for (const char* none : {"", static_cast<const char*>(nullptr)}) {
    ASSERT_TRUE(SetFont(control, "12.Courier"));
    EXPECT_TRUE(SetFont(control, none));
    EXPECT_STREQ(QueryFont(control.hwndClient).szFacename, "System Proportional") << (none ? "empty" : "missing");
  }
}

TEST_F(ControlFontTest, AMultiLineEntryFaceOfThirtyTwoBytesIsReadWithinThem) {
  const GuiControl control = ControlReference(Create(WC_MLE), "Multi-Line Entry");
  const std::string face(40, 'X');
  ASSERT_TRUE(SetFont(control, ("12." + face).c_str()));
  // The 40-character face fills all FACESIZE bytes of the field and leaves no terminator. The
  // bytes are therefore compared by length, and GuiGetControlFont must stop at the end of the
  // field too.
  EXPECT_EQ(std::memcmp(QueryFont(control.hwndClient).szFacename, face.data(), FACESIZE), 0);
  EXPECT_EQ(FontOf(control), "12." + face.substr(0, FACESIZE));
}

}  // namespace
