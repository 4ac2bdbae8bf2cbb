// WinInvalidateRect, WinValidateRect, WinQueryUpdateRect, WinUpdateWindow, WinBeginPaint, WinEndPaint.
#include <algorithm>
#include <vector>

#include "win/errors.h"
#include "win/extensions.h"
#include "win/painting.h"
#include "win/region.h"
#include "win/top_levels.h"
#include "win/window_access.h"
#include "win/window_geometry.h"

namespace pm::win {
namespace {

void ValidateArea(Window& window, const RECTL* area, bool includeChildren) {
  if (area)
    SubtractFromRegion(window.update, *area);
  else
    window.update.clear();
  if (window.update.empty()) window.paintQueued = false;
  if (!includeChildren) return;
  for (Window* c = Lookup(window.topChild); c; c = Lookup(c->below)) {
    if (!area) {
      ValidateArea(*c, nullptr, true);
      continue;
    }
    RECTL part;
    if (Intersect(*area, RectInParent(*c), part)) {
      const RECTL local = Offset(part, -c->x, -c->y);
      ValidateArea(*c, &local, true);
    }
  }
}

}  // namespace

POINTL OriginInTopLevel(const Window& window, HWND top) {
  POINTL origin{0, 0};
  for (const Window* w = &window; w && w->handle != top; w = Lookup(w->parent)) {
    origin.x += w->x;
    origin.y += w->y;
  }
  return origin;
}

Region VisibleRegion(const Window& window, HWND top) {
  const POINTL origin = OriginInTopLevel(window, top);
  Region region{{origin.x, origin.y, origin.x + window.cx, origin.y + window.cy}};
  POINTL nodeOrigin = origin;
  for (const Window* node = &window; node->handle != top;) {
    const Window* parent = Lookup(node->parent);
    const POINTL parentOrigin{nodeOrigin.x - node->x, nodeOrigin.y - node->y};
    IntersectRegion(region, {parentOrigin.x, parentOrigin.y, parentOrigin.x + parent->cx, parentOrigin.y + parent->cy});
    if (node->style & WS_CLIPSIBLINGS) {
      for (const Window* s = Lookup(node->above); s; s = Lookup(s->above))
        if (s->style & WS_VISIBLE) SubtractFromRegion(region, Offset(RectInParent(*s), parentOrigin.x, parentOrigin.y));
    }
    node = parent;
    nodeOrigin = parentOrigin;
  }
  if (window.style & WS_CLIPCHILDREN) {
    for (const Window* c = Lookup(window.topChild); c; c = Lookup(c->below))
      if (c->style & WS_VISIBLE) SubtractFromRegion(region, Offset(RectInParent(*c), origin.x, origin.y));
  }
  return region;
}

void PresentArea(HWND topLevel, const RECTL& bounds) {
  PlatformState* state = Current();
  Window* top = Lookup(topLevel);
  if (!state || !top || top->parent != state->desktop || IsEmpty(bounds)) return;
  FlushTopLevels();
  state->backend->Present(topLevel, SurfaceOf(topLevel), bounds);
}

void NoteWindowPsOpened(HWND window) {
  if (PlatformState* state = Current()) state->windowPsWindows.push_back(window);
}

void NoteWindowPsReleased(HWND window) {
  PlatformState* state = Current();
  if (!state) return;
  auto& open = state->windowPsWindows;
  if (const auto it = std::find(open.begin(), open.end(), window); it != open.end()) open.erase(it);
}

void PresentOpenDrawing() {
  PlatformState* state = Current();
  if (!state) return;
  for (const auto& [hps, target] : state->paints) PresentArea(target.topLevel, target.bounds);
  for (const HWND hwnd : state->windowPsWindows) {
    const Window* window = Lookup(hwnd);
    const HWND top = window ? TopLevelOf(hwnd) : 0;
    if (top && IsShowing(*window)) PresentArea(top, BoundingBox(VisibleRegion(*window, top)));
  }
}

const PaintTarget* ResolvePaintTarget(HPS hps) {
  PlatformState* state = Current();
  if (!state) return nullptr;
  for (const auto& [handle, target] : state->paints)
    if (handle == hps) return &target;
  return nullptr;
}

}  // namespace pm::win

using namespace pm::win;

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (IsRootWindow(window->handle)) {  // the desktop: every top-level window redraws
    for (Window* c = Lookup(window->topChild); c; c = Lookup(c->below)) InvalidateArea(*c, nullptr, true);
    return TRUE;
  }
  InvalidateArea(*window, prcl, fIncludeChildren != FALSE);
  return TRUE;
}

BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  ValidateArea(*window, prcl, fIncludeChildren != FALSE);
  return TRUE;
}

BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  const RECTL box = BoundingBox(window->update);
  if (prcl) *prcl = box;
  return window->update.empty() ? FALSE : TRUE;
}

// Sends WM_PAINT at once to the window and each of its descendants that waits for one, parents
// first, as the queue would hand them out. Each window gets one WM_PAINT: a procedure that leaves
// its area invalid gets the rest from the queue later.
BOOL WinUpdateWindow(HWND hwnd) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  const HWND filter = window->handle;
  std::vector<HWND> painted;
  while (const HWND next = NextWindowToPaint(filter)) {
    if (std::find(painted.begin(), painted.end(), next) != painted.end()) break;
    painted.push_back(next);
    WinSendMsg(next, WM_PAINT, MPVOID, MPVOID);
  }
  return TRUE;
}

// The handle returned is a presentation space clipped to the visible part of the update region
// (see paint_target.h for what it stands for); a presentation space passed in is not used.
HPS WinBeginPaint(HWND hwnd, HPS, PRECTL prclPaint) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  if (IsRootWindow(window->handle)) return Fail<HPS>(PMERR_INVALID_HWND, 0);
  PlatformState& state = *Current();
  PaintTarget target;
  target.window = window->handle;
  target.topLevel = TopLevelOf(window->handle);
  target.origin = OriginInTopLevel(*window, target.topLevel);
  Region update;
  for (const RECTL& r : window->update) update.push_back(Offset(r, target.origin.x, target.origin.y));
  target.clip = IntersectRegions(VisibleRegion(*window, target.topLevel), update);
  target.bounds = BoundingBox(target.clip);
  if (prclPaint) *prclPaint = BoundingBox(window->update);
  ForgetPaint(*window);
  if (target.topLevel) target.surface = &SurfaceOf(target.topLevel);
  const HPS hps = CreatePaintPs(target.window, target.clip);
  if (!hps) return 0;
  state.paints.emplace_back(hps, std::move(target));
  return hps;
}

// Shows what was painted: the changed area of the top-level window's surface goes to the backend.
BOOL WinEndPaint(HPS hps) {
  PlatformState* state = Current();
  if (!state) return FALSE;
  const auto it =
      std::find_if(state->paints.begin(), state->paints.end(), [&](const auto& p) { return p.first == hps; });
  if (it == state->paints.end()) return Fail(PMERR_INVALID_HPS, FALSE);
  const PaintTarget target = std::move(it->second);
  state->paints.erase(it);
  DestroyPaintPs(hps);
  PresentArea(target.topLevel, target.bounds);
  return TRUE;
}
