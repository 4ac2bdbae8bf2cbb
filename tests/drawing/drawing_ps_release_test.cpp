// The font and colour operations release every presentation space they take, on every path.
#include "../runtime/scoped_text.h"
#include "control_reference.h"
#include "gpi/gpi_state.h"
#include "gui_alloc.h"
#include "gui_color.h"
#include "gui_font.h"
#include "platform_test.h"
#include "pm_presparam.h"

namespace {

using DrawingPresentationSpaces = pm::harness::PlatformTest;

size_t LivePresentationSpaces() {
  size_t live = 0;
  pm::gpi::State()->spaces.ForEach([&](auto&) { ++live; });
  return live;
}

TEST_F(DrawingPresentationSpaces, NoneIsLeftBehind) {
  const HWND window = WinCreateWindow(HWND_DESKTOP, WC_MLE, "", 0, 0, 0, 40, 20, 0, HWND_TOP, 1, nullptr, nullptr);
  const GuiControl mle = ControlReference(window, "Multi-Line Entry");
  const size_t before = LivePresentationSpaces();
  const auto expectNoneLeft = [&](const char* operation) {
    EXPECT_EQ(LivePresentationSpaces(), before) << operation;
  };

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
  GuiGetControlFont(font.get(), &mle);
  expectNoneLeft("GuiGetControlFont");
  GuiQueryPresColor(window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, CLR_RED);
  expectNoneLeft("GuiQueryPresColor");
  GuiSetControlColor(&mle, PP_BACKGROUNDCOLOR, 0x123456);
  expectNoneLeft("GuiSetControlColor");
}

}  // namespace
