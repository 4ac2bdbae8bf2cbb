// Image costs on the headless backend: one 32 x 32 colour pointer (the information icon) drawn onto
// a memory bitmap, as a message box or a picture button draws its icon; and, for comparison, a
// 32 x 32 24-bit bitmap with WinDrawBitmap.
#include <benchmark/benchmark.h>

#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_win.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

// A memory PS in RGB mode with a 64 x 64 24-bit bitmap selected.
struct Canvas {
  pm::screen::HeadlessBackend backend;
  HDC dc = 0;
  HPS hps = 0;
  HBITMAP target = 0;
  Canvas() {
    pm::PlatformStart(backend);
    dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL size{64, 64};
    hps = GpiCreatePS(0, dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    BITMAPINFOHEADER2 format{};
    format.cbFix = 16;
    format.cx = 64;
    format.cy = 64;
    format.cPlanes = 1;
    format.cBitCount = 24;
    target = GpiCreateBitmap(hps, &format, 0, nullptr, nullptr);
    GpiSetBitmap(hps, target);
  }
  ~Canvas() {
    GpiSetBitmap(hps, 0);
    GpiDeleteBitmap(target);
    GpiDestroyPS(hps);
    DevCloseDC(dc);
    pm::PlatformStop();
  }
};

void BM_DrawColourPointer32(benchmark::State& state) {
  Canvas canvas;
  const HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONINFORMATION, FALSE);
  if (!icon) state.SkipWithError("no system icon");
  for (auto _ : state) benchmark::DoNotOptimize(WinDrawPointer(canvas.hps, 16, 16, icon, DP_NORMAL));
}
BENCHMARK(BM_DrawColourPointer32);

void BM_DrawBitmap32(benchmark::State& state) {
  Canvas canvas;
  const HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONINFORMATION, FALSE);
  POINTERINFO info{};
  WinQueryPointerInfo(icon, &info);
  const POINTL at{16, 16};
  for (auto _ : state)
    benchmark::DoNotOptimize(WinDrawBitmap(canvas.hps, info.hbmColor, nullptr, &at, 0, 0, DBM_NORMAL));
}
BENCHMARK(BM_DrawBitmap32);

}  // namespace
