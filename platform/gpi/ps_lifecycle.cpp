// Making and ending presentation spaces: GpiCreatePS, GpiDestroyPS, GpiAssociate, the window and
// screen PSs (WinGetPS, WinGetScreenPS, WinReleasePS), GpiSavePS / GpiRestorePS and GpiErase.
#include "gpi/gpi_state.h"
#include "gpi/presentation_space.h"
#include "win/errors.h"
#include "win/painting.h"
#include "win/window_access.h"

namespace pm::gpi {
namespace {

constexpr ULONG kUnitsMask = 0x00FC;
constexpr ULONG kKnownOptions = kUnitsMask | GPIF_SHORT | GPIF_LONG | GPIT_MICRO | GPIA_ASSOC;

HDC WindowDc(GpiState& state) {
  if (!state.contexts.Find(state.windowDc)) {
    auto [handle, dc] = state.contexts.Add();
    if (!dc) return 0;
    dc->handle = handle;
    dc->kind = DcKind::Window;
    state.windowDc = handle;
  }
  return state.windowDc;
}

void Dissociate(GpiState& state, PresentationSpace& ps) {
  if (DeviceContext* dc = state.contexts.Find(ps.dc); dc && dc->ps == ps.handle) dc->ps = 0;
  ps.dc = 0;
  ps.bitmap = 0;
  SetTargetSurface(ps, nullptr);
}

bool Associate(GpiState& state, PresentationSpace& ps, HDC hdc) {
  DeviceContext* dc = state.contexts.Find(hdc);
  if (!dc || dc->kind != DcKind::Memory) return win::Fail(PMERR_INVALID_HDC, false);
  if (dc->ps && dc->ps != ps.handle) return win::Fail(PMERR_HDC_BUSY, false);
  Dissociate(state, ps);
  dc->ps = ps.handle;
  ps.dc = hdc;
  return true;
}

HPS NewWindowPs(GpiState& state, PsKind kind, HWND window) {
  PresentationSpace* ps = NewPresentationSpace(state, kind);
  if (!ps) return 0;
  ps->window = window;
  ps->dc = WindowDc(state);
  return ResolvePresentationSpace(ps->handle) ? ps->handle : 0;
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::GpiState;
using pm::gpi::PresentationSpace;
using pm::gpi::PsKind;

HPS GpiCreatePS(HAB, HDC hdc, PSIZEL psizlSize, ULONG flOptions) {
  GpiState* state = gpi::State();
  if (!state) return 0;
  const ULONG units = flOptions & gpi::kUnitsMask;
  if ((flOptions & ~gpi::kKnownOptions) || (units != PU_PELS && units != PU_ARBITRARY && units != 0))
    return win::Fail<HPS>(PMERR_INVALID_FLAG, 0);
  if ((flOptions & GPIA_ASSOC) && !state->contexts.Find(hdc)) return win::Fail<HPS>(PMERR_INVALID_HDC, 0);
  PresentationSpace* ps = gpi::NewPresentationSpace(*state, PsKind::Normal);
  if (!ps) return 0;
  if (psizlSize) ps->size = *psizlSize;
  if ((flOptions & GPIA_ASSOC) && !gpi::Associate(*state, *ps, hdc)) {
    state->spaces.Remove(ps->handle);
    return 0;
  }
  return ps->handle;
}

BOOL GpiDestroyPS(HPS hps) {
  GpiState* state = gpi::State();
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!state || !ps) return FALSE;
  if (ps->kind != PsKind::Normal) return win::Fail(PMERR_PS_BUSY, FALSE);  // WinReleasePS / WinEndPaint
  gpi::Dissociate(*state, *ps);
  state->spaces.Remove(hps);
  return TRUE;
}

BOOL GpiAssociate(HPS hps, HDC hdc) {
  GpiState* state = gpi::State();
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!state || !ps) return FALSE;
  if (ps->kind != PsKind::Normal) return win::Fail(PMERR_PS_BUSY, FALSE);
  if (!hdc) {
    gpi::Dissociate(*state, *ps);
    return TRUE;
  }
  return gpi::Associate(*state, *ps, hdc) ? TRUE : FALSE;
}

HDC GpiQueryDevice(HPS hps) {
  const PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  return ps ? ps->dc : 0;
}

HPS WinGetPS(HWND hwnd) {
  GpiState* state = gpi::State();
  win::Window* window = win::Require(hwnd);
  if (!state || !window) return 0;
  if (win::IsRootWindow(window->handle)) return gpi::NewWindowPs(*state, PsKind::Screen, 0);
  const HPS hps = gpi::NewWindowPs(*state, PsKind::Window, window->handle);
  if (hps) win::NoteWindowPsOpened(window->handle);
  return hps;
}

HPS WinGetScreenPS(HWND hwndDesktop) {
  GpiState* state = gpi::State();
  if (!state) return 0;
  if (hwndDesktop != HWND_DESKTOP && !win::IsRootWindow(win::Resolve(hwndDesktop)))
    return win::Fail<HPS>(PMERR_INVALID_HWND, 0);
  return gpi::NewWindowPs(*state, PsKind::Screen, 0);
}

// What was drawn through a window PS is shown now.
BOOL WinReleasePS(HPS hps) {
  GpiState* state = gpi::State();
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!state || !ps) return FALSE;
  if (ps->kind != PsKind::Window && ps->kind != PsKind::Screen) return win::Fail(PMERR_INVALID_HPS, FALSE);
  if (ps->kind == PsKind::Window && ps->surface)
    win::PresentArea(win::TopLevelOf(ps->window), win::BoundingBox(ps->clip));
  if (ps->kind == PsKind::Window) win::NoteWindowPsReleased(ps->window);
  state->spaces.Remove(hps);
  return TRUE;
}

LONG GpiSavePS(HPS hps) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  ps->saved.push_back(ps->attrs);
  return static_cast<LONG>(ps->saved.size());
}

// lPSid > 0: the state that GpiSavePS numbered so; lPSid < 0: that many states back from the most
// recent. The state restored and every one saved after it leave the stack.
BOOL GpiRestorePS(HPS hps, LONG lPSid) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  const LONG depth = static_cast<LONG>(ps->saved.size());
  const LONG id = lPSid < 0 ? depth + 1 + lPSid : lPSid;
  if (lPSid == 0 || id < 1 || id > depth) return win::Fail(PMERR_INVALID_ID, FALSE);
  ps->attrs = std::move(ps->saved[static_cast<size_t>(id - 1)]);
  ps->saved.resize(static_cast<size_t>(id - 1));
  return TRUE;
}

// Clears everything the PS may draw on to the colour table's reset colour (index 0).
BOOL GpiErase(HPS hps) {
  PresentationSpace* ps = gpi::RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  const uint32_t rgb = ps->attrs.colourTable.empty() ? 0xFFFFFF : ps->attrs.colourTable[0];
  const std::vector<RECTL> clip = ps->clip;
  for (const RECTL& r : clip)
    for (LONG y = r.yBottom; y < r.yTop; ++y)
      gpi::FillSpan(*ps, r.xLeft - ps->origin.x, r.xRight - ps->origin.x, y - ps->origin.y, rgb, FM_OVERPAINT);
  return TRUE;
}
