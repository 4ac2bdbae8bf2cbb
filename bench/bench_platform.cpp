// Window-manager costs: a send to a trivial procedure, a post + get + dispatch round trip, and
// creating then destroying many child windows (which must grow linearly with their number).
#include <benchmark/benchmark.h>

#include "headless_platform.h"
#include "pm_win.h"

namespace {

MRESULT Trivial(HWND, ULONG, MPARAM mp1, MPARAM) { return mp1; }

struct Platform : bench::HeadlessPlatform {
  Platform() { WinRegisterClass(hab, "Trivial", Trivial, 0, 0); }
  HWND Window(HWND parent) {
    return WinCreateWindow(parent, "Trivial", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr, nullptr);
  }
};

void BM_SendMsg(benchmark::State& state) {
  Platform platform;
  const HWND hwnd = platform.Window(HWND_DESKTOP);
  for (auto _ : state) benchmark::DoNotOptimize(WinSendMsg(hwnd, WM_USER, MPFROMLONG(1), MPVOID));
}
BENCHMARK(BM_SendMsg);

void BM_PostGetDispatch(benchmark::State& state) {
  Platform platform;
  const HWND hwnd = platform.Window(HWND_DESKTOP);
  QMSG qmsg;
  for (auto _ : state) {
    WinPostMsg(hwnd, WM_USER, MPFROMLONG(1), MPVOID);
    WinGetMsg(platform.hab, &qmsg, 0, 0, 0);
    benchmark::DoNotOptimize(WinDispatchMsg(platform.hab, &qmsg));
  }
}
BENCHMARK(BM_PostGetDispatch);

void BM_CreateDestroyChildren(benchmark::State& state) {
  Platform platform;
  const auto count = state.range(0);
  for (auto _ : state) {
    const HWND parent = platform.Window(HWND_DESKTOP);
    for (int64_t i = 0; i < count; ++i) platform.Window(parent);
    WinDestroyWindow(parent);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateDestroyChildren)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
