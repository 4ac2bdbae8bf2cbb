// The font and colour operations release every presentation space they take, on every path.
#include "../runtime/scoped_text.h"
#include "gui_alloc.h"
#include "gui_color.h"
#include "gui_font.h"
#include "platform_test.h"
#include "pm_gpi.h"
#include "pm_presparam.h"
#include "presentation_spaces.h"

namespace {

using DrawingPresentationSpaces = pm::harness::PlatformTest;
using pm::harness::LivePresentationSpaces;

TEST_F(DrawingPresentationSpaces, NoneIsLeftBehind) {
  const HWND window = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 40, 20, 0, HWND_TOP, 1, nullptr, nullptr);
  const size_t before = LivePresentationSpaces();
  const auto expectNoneLeft = [&](const char* operation) { EXPECT_EQ(LivePresentationSpaces(), before) << operation; };

  GuiFontCount();
  expectNoneLeft("GuiFontCount");
  GuiAllocFailAfter(0);
  GuiFontCount();
  GuiAllocFailAfter(-1);
  expectNoneLeft("GuiFontCount without memory");
  ScopedText name;
  GuiFontName(name.get(), 0);
  expectNoneLeft("GuiFontName");
  FATTRS attrs;
  GuiFontAttrsFromName("10.Helv", &attrs);
  expectNoneLeft("GuiFontAttrsFromName");
  ScopedText font;
  GuiFontNameFromAttrs(font.get(), &attrs);
  expectNoneLeft("GuiFontNameFromAttrs");
  GuiQueryPresColor(window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, CLR_RED);
  expectNoneLeft("GuiQueryPresColor");
}

}  // namespace
