// The picture button's paint (target: 200 µs headless): one full WM_PAINT of a 64 x 64 animated
// button with a 32 x 32 pointer image, as the main window's button repaints: the off-screen
// composition of background, emphasis line, border, edge and image well, the copy to the window,
// and the focus indicator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gui_picbutton.h"
#include "headless_platform.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_win.h"

namespace {

struct Platform : bench::HeadlessPlatform {
  Platform() { GuiRegisterPicButton(hab); }
};

void BM_PaintAnimatedButton64(benchmark::State& state) {
  Platform platform;
  // Tag 30, line type 1, border 1, edge 1, pattern 0, interval 100, one system icon of 32 x 32.
  std::vector<int16_t> block{30, 30, 1, 1, 1, 0, 0, 0, 100, 1, 0, 0, SPTR_ICONINFORMATION, 0x0521, 5};
  const HWND frame =
      WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 0, 0, 200, 100, 0, HWND_TOP, 1, nullptr, nullptr);
  const HWND button = WinCreateWindow(frame, GUI_PICBUTTON_CLASS, "", WS_VISIBLE | WS_TABSTOP | PBS_ANIMATEDBUTTON, 20,
                                      20, 64, 64, frame, HWND_TOP, 3004, block.data(), nullptr);
  PicButtonData* data = button ? PicButtonDataOf(button) : nullptr;
  if (!data || !GuiImageHandle(&data->images[0].image)) {
    state.SkipWithError("the button or its image is missing");
    return;
  }
  data->hasFocus = 1;
  for (auto _ : state) {
    WinInvalidateRect(button, nullptr, FALSE);
    WinSendMsg(button, WM_PAINT, nullptr, nullptr);
  }
  // The edge's left side is drawn in the highlight colour when the paint did its work.
  const HPS hps = WinGetPS(button);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  const POINTL edge{2, 32};
  if (GpiQueryPel(hps, &edge) != 0xFFFFFF) state.SkipWithError("the button was not painted");
  WinReleasePS(hps);
  WinDestroyWindow(frame);
}
BENCHMARK(BM_PaintAnimatedButton64)->Unit(benchmark::kMicrosecond);

}  // namespace
