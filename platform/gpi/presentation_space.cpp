// Resolving presentation spaces and the clipped pixel writer every primitive draws through.
#include "gpi/presentation_space.h"

#include <algorithm>

#include "gpi/gpi_state.h"
#include "gpi/patterns.h"
#include "gpi/window_ps.h"
#include "win/errors.h"
#include "win/painting.h"
#include "win/top_levels.h"
#include "win/window_access.h"

namespace pm::gpi {
namespace {

// A window or paint PS draws on its window's top-level surface; a window PS also follows the
// window's position and visible region, while a paint PS keeps the clip WinBeginPaint gave it.
void FollowWindow(PresentationSpace& ps) {
  win::Window* window = win::Lookup(ps.window);
  const HWND top = window ? win::TopLevelOf(ps.window) : 0;
  if (!top) {
    ps.surface = nullptr;
    ps.clip.clear();
    return;
  }
  ps.surface = &win::SurfaceOf(top);
  ps.origin = win::OriginInTopLevel(*window, top);
  if (ps.kind == PsKind::Window) {
    if (win::IsShowing(*window))
      ps.clip = win::VisibleRegion(*window, top);
    else
      ps.clip.clear();
  }
}

void MixRun(uint32_t* row, LONG a, LONG b, uint32_t rgb, LONG mix) {
  if (mix == FM_OVERPAINT) {
    std::fill(row + a, row + b, rgb);
    return;
  }
  for (LONG x = a; x < b; ++x) row[x] = ApplyMix(mix, rgb, row[x]);
}

}  // namespace

bool SpanMask::Contains(LONG x, LONG y) const {
  const auto* spans = Row(y);
  if (!spans) return false;
  for (const auto& [x0, x1] : *spans)
    if (x >= x0 && x < x1) return true;
  return false;
}

const std::vector<std::pair<LONG, LONG>>* SpanMask::Row(LONG y) const {
  if (y < yBottom || y - yBottom >= static_cast<LONG>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(y - yBottom)];
}

PresentationSpace* ResolvePresentationSpace(HPS hps) {
  GpiState* state = State();
  PresentationSpace* ps = state ? state->spaces.Find(hps) : nullptr;
  if (ps && (ps->kind == PsKind::Window || ps->kind == PsKind::Paint)) FollowWindow(*ps);
  return ps;
}

PresentationSpace* RequirePresentationSpace(HPS hps) {
  PresentationSpace* ps = ResolvePresentationSpace(hps);
  if (!ps) win::RecordError(PMERR_INVALID_HPS);
  return ps;
}

void SetTargetSurface(PresentationSpace& ps, screen::Surface* surface) {
  ps.surface = surface;
  ps.origin = {0, 0};
  ps.clip.clear();
  if (surface) ps.clip.push_back({0, 0, surface->width(), surface->height()});
}

bool IsDrawable(const PresentationSpace& ps, LONG x, LONG y) {
  if (!ps.surface) return false;
  const LONG sx = x + ps.origin.x;
  const LONG sy = y + ps.origin.y;
  if (!ps.surface->Contains(sx, sy)) return false;
  if (ps.attrs.clipPath && !ps.attrs.clipPath->Contains(x, y)) return false;
  return std::any_of(ps.clip.begin(), ps.clip.end(),
                     [&](const RECTL& r) { return sx >= r.xLeft && sx < r.xRight && sy >= r.yBottom && sy < r.yTop; });
}

void PutPixel(PresentationSpace& ps, LONG x, LONG y, uint32_t rgb, LONG mix) {
  if (!IsDrawable(ps, x, y)) return;
  uint32_t* pel = ps.surface->Row(y + ps.origin.y) + (x + ps.origin.x);
  *pel = ApplyMix(mix, rgb, *pel);
}

void FillSpan(PresentationSpace& ps, LONG x0, LONG x1, LONG y, uint32_t rgb, LONG mix) {
  if (mix == FM_LEAVEALONE) return;
  ForEachDrawableRun(ps, x0, x1, y, [&](uint32_t* row, LONG a, LONG b) { MixRun(row, a, b, rgb, mix); });
}

void FillPatternSpan(PresentationSpace& ps, LONG x0, LONG x1, LONG y) {
  const PsAttributes& attrs = ps.attrs;
  const uint8_t bits = PatternRow(attrs.pattern, y);
  const uint32_t fore = RgbOfColour(ps, attrs.colour);
  if (bits == 0xFF) return FillSpan(ps, x0, x1, y, fore, attrs.mix);
  const uint32_t back = RgbOfColour(ps, attrs.backColour);
  if (bits == 0x00) return FillSpan(ps, x0, x1, y, back, attrs.backMix);
  const LONG originX = ps.origin.x;
  ForEachDrawableRun(ps, x0, x1, y, [&](uint32_t* row, LONG a, LONG b) {
    for (LONG sx = a; sx < b; ++sx) {
      if (PatternBit(bits, sx - originX))
        row[sx] = ApplyMix(attrs.mix, fore, row[sx]);
      else
        row[sx] = ApplyMix(attrs.backMix, back, row[sx]);
    }
  });
}

void BlendPixel(PresentationSpace& ps, LONG x, LONG y, uint32_t rgb, uint8_t coverage) {
  if (coverage == 0 || !IsDrawable(ps, x, y)) return;
  uint32_t* pel = ps.surface->Row(y + ps.origin.y) + (x + ps.origin.x);
  const uint32_t dst = *pel;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t s = (rgb >> shift) & 0xFF;
    const uint32_t d = (dst >> shift) & 0xFF;
    out |= ((s * coverage + d * (255u - coverage) + 127u) / 255u) << shift;
  }
  *pel = out;
}

HPS CreatePaintPresentationSpace(HWND window, const std::vector<RECTL>& clip) {
  GpiState* state = State();
  PresentationSpace* ps = state ? NewPresentationSpace(*state, PsKind::Paint) : nullptr;
  if (!ps) return 0;
  ps->window = window;
  ps->clip = clip;
  FollowWindow(*ps);
  return ps->handle;
}

void DestroyPaintPresentationSpace(HPS hps) {
  if (GpiState* state = State()) {
    PresentationSpace* ps = state->spaces.Find(hps);
    if (ps && ps->kind == PsKind::Paint) state->spaces.Remove(hps);
  }
}

}  // namespace pm::gpi
