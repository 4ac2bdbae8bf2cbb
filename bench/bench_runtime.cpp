// The runtime's window costs: loading and destroying a dialog of 20 controls (target: 2 ms), and a
// mouse movement over a control through the runtime's chain of procedures (target: 1 µs, with no
// allocation, which the counting allocator of this program checks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "gui_application.h"
#include "gui_dispatch.h"
#include "gui_image.h"
#include "gui_messages.h"
#include "gui_window.h"
#include "gui_window_words.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_pointer.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

// ---- Counting allocator: every allocation of this program while `counting` is set --------------------
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
namespace {
bool counting = false;
long allocations = 0;
void Count() {
  if (counting) ++allocations;
}
}  // namespace
extern "C" void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
  Count();
  return __libc_realloc(block, size);
}
// The library's operator delete frees with free(); its operator new[] calls this one.
void* operator new(size_t size) {
  if (void* block = malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

namespace {

constexpr HMODULE kModule = 90;  // the MODULE of bench_runtime.rc in bench/CMakeLists.txt
constexpr ULONG kTwenty = 600, kPointer = 601;

// A runtime control class over WC_BUTTON, as the runtime makes its own: the platform's words, then
// the runtime's, answered by GuiGenericProc.
PFNWP buttonProc = nullptr;
ULONG buttonWords = 0;
MRESULT BenchButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_GUIDATAINDEX) return MRFROMLONG(buttonWords);
  return GuiGenericProc(buttonProc, hwnd, msg, mp1, mp2);
}

MRESULT DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiDefaultProc(WinDefDlgProc, hwnd, msg, mp1, mp2);
}

struct Runtime {
  pm::screen::HeadlessBackend backend;
  Runtime() {
    pm::PlatformStart(backend);
    GuiAppInitialize(GuiApp());
    GuiAppSetNames("Bench", "Bench");
    CLASSINFO info{};
    WinQueryClassInfo(GuiApp()->anchorBlock, WC_BUTTON, &info);
    buttonProc = info.pfnWindowProc;
    buttonWords = info.cbWindowData;
    WinRegisterClass(GuiApp()->anchorBlock, "BenchButton", BenchButtonProc, info.flClassStyle & ~CS_PUBLIC,
                     info.cbWindowData + GUI_WINDOW_WORDS_SIZE);
  }
  ~Runtime() {
    GuiAppTerminate();
    pm::PlatformStop();
  }
};

void BM_LoadAndDestroyTwentyControls(benchmark::State& state) {
  Runtime runtime;
  GuiWindowDef def{};
  GuiDefineWindow(&def, kTwenty, "Dialog", DialogProc, kModule);
  for (auto _ : state) {
    if (!GuiLoadWindow(&def, GuiDesktopDef())) {
      state.SkipWithError("the dialog did not load");
      break;
    }
    GuiDestroyWindow(&def);
  }
}
BENCHMARK(BM_LoadAndDestroyTwentyControls)->Unit(benchmark::kMicrosecond);

// The dialog has a pointer, so the whole look-up runs: the button asks the dialog (WM_CONTROLPOINTER
// through its frame subclass and procedure), then the runtime asks the button's parent.
void BM_MouseMoveOverControl(benchmark::State& state) {
  Runtime runtime;
  GuiWindowDef def{};
  GuiDefineWindow(&def, kPointer, "Dialog", DialogProc, kModule);
  GuiLoadWindow(&def, GuiDesktopDef());
  GuiImage pointer;
  GuiImageLoad(&pointer, GUI_IMAGE_SYSTEM_POINTER, SPTR_WAIT, 0);
  WinSendMsg(def.hwndFrame, WM_GUISETPROPERTY, MPFROMLONG(PROP_POINTER << 16), &pointer);
  const HWND button = WinWindowFromID(def.hwndFrame, 1);
  const MPARAM at = MPFROM2SHORT(5, 5);
  WinSendMsg(button, WM_MOUSEMOVE, at, MPVOID);  // the system pointers are made at their first use
  allocations = 0;
  counting = true;
  for (auto _ : state) benchmark::DoNotOptimize(WinSendMsg(button, WM_MOUSEMOVE, at, MPVOID));
  counting = false;
  if (WinQueryPointer(HWND_DESKTOP) != GuiImageHandle(&pointer))
    state.SkipWithError("the dialog's pointer did not show");
  if (allocations != 0) state.SkipWithError("the mouse movement allocated");
  state.counters["allocations"] = static_cast<double>(allocations);
  GuiDestroyWindow(&def);
  GuiImageDestroy(&pointer, GUI_DESTROY_REFERENCE);
}
BENCHMARK(BM_MouseMoveOverControl)->Unit(benchmark::kNanosecond);

}  // namespace
