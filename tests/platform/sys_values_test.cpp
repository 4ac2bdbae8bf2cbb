// System values: the screen's size from the backend; the sizes of our look grow with its font
// resolution beside the text, images (icons, pointers) keep theirs.
#include "platform_test.h"

namespace pm::harness {
namespace {

using PlatformSysValuesTest = PlatformTest;

TEST_F(PlatformSysValuesTest, SizesOfTheLookFollowTheFontResolution) {
  struct Case {
    LONG dotsPerInch, titleBar, menu, scrollBar, dialogFrame, icon;
  };
  for (const Case& c : {Case{96, 20, 20, 16, 3, 32}, Case{144, 30, 30, 24, 5, 32}, Case{192, 40, 40, 32, 6, 32}}) {
    backend().SetScreen({2000, 1500}, c.dotsPerInch);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 2000) << c.dotsPerInch << " dpi";
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR), c.titleBar) << c.dotsPerInch << " dpi";
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYMENU), c.menu) << c.dotsPerInch << " dpi";
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), c.scrollBar) << c.dotsPerInch << " dpi";
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME), c.dialogFrame) << c.dotsPerInch << " dpi";
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXICON), c.icon) << c.dotsPerInch << " dpi";
  }
}

}  // namespace
}  // namespace pm::harness
