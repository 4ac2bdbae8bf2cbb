// GuiFontCount and GuiFontName against the platform's own font list.
#include <string>
#include <vector>

#include "../runtime/scoped_text.h"
#include "gui_alloc.h"
#include "gui_font.h"
#include "platform_test.h"
#include "pm_gpi.h"

namespace {

using DrawingFontList = pm::harness::PlatformTest;

std::vector<FONTMETRICS> PlatformFonts() {
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  LONG wanted = 0;
  const LONG total = GpiQueryFonts(screen, QF_PUBLIC | QF_PRIVATE, nullptr, &wanted, sizeof(FONTMETRICS), nullptr);
  std::vector<FONTMETRICS> fonts(static_cast<size_t>(total > 0 ? total : 0));
  wanted = total;
  GpiQueryFonts(screen, QF_PUBLIC | QF_PRIVATE, nullptr, &wanted, sizeof(FONTMETRICS), fonts.data());
  WinReleasePS(screen);
  return fonts;
}

// Every font of the platform is an outline font, so every one is usable, in the platform's order.
TEST_F(DrawingFontList, NamesThePlatformsFontsInItsOrder) {
  const std::vector<FONTMETRICS> fonts = PlatformFonts();
  ASSERT_FALSE(fonts.empty());
  ASSERT_EQ(GuiFontCount(), static_cast<int32_t>(fonts.size()));
  for (size_t i = 0; i < fonts.size(); ++i) {
    ScopedText name;
    GuiFontName(name.get(), static_cast<int32_t>(i));
    EXPECT_EQ(name.text(), std::to_string(fonts[i].sNominalPointSize / 10) + "." + fonts[i].szFacename) << i;
  }
  ScopedText first;
  GuiFontName(first.get(), 0);
  EXPECT_EQ(first.text(), "12.System Proportional");
}

TEST_F(DrawingFontList, AnIndexOutsideTheListIsMissing) {
  for (const int32_t index : {GuiFontCount(), GuiFontCount() + 5, -1}) {
    ScopedText name;
    GuiFontName(name.get(), index);
    EXPECT_EQ(name.text(), std::nullopt) << index;
  }
}

TEST_F(DrawingFontList, AListThatCannotBeAllocatedIsEmpty) {
  GuiAllocFailAfter(0);
  const int32_t count = GuiFontCount();
  ScopedText name;
  GuiFontName(name.get(), 0);
  GuiAllocFailAfter(-1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(name.text(), std::nullopt);
  EXPECT_GT(GuiFontCount(), 0);
}

}  // namespace
