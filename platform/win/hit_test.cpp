// HitTest and WinWindowFromPoint.
#include "win/hit_test.h"

#include "win/errors.h"
#include "win/message_delivery.h"
#include "win/window_access.h"
#include "win/window_geometry.h"

namespace pm::win {
namespace {

// Searches the children of `parent` (whose lower-left corner is at `origin` on the screen).
Hit SearchChildren(const Window& parent, POINTL origin, POINTL point, bool descend) {
  for (HWND h = parent.topChild; h;) {
    Window* child = Lookup(h);
    if (!child) break;
    const HWND below = child->below;
    const POINTL childOrigin{origin.x + child->x, origin.y + child->y};
    const bool inside = point.x >= childOrigin.x && point.x < childOrigin.x + child->cx && point.y >= childOrigin.y &&
                        point.y < childOrigin.y + child->cy;
    if ((child->style & WS_VISIBLE) && inside) {
      if (descend) {
        const Hit deeper = SearchChildren(*child, childOrigin, point, true);
        if (deeper.window) return deeper;
      }
      const POINTL local{point.x - childOrigin.x, point.y - childOrigin.y};
      const LONG code = static_cast<LONG>(LONGFROMMR(
          Deliver(*child, WM_HITTEST, MPFROM2SHORT(static_cast<USHORT>(local.x), static_cast<USHORT>(local.y)), MPVOID,
                  SpiedMessage::Kind::Sent)));
      if (code != HT_TRANSPARENT) return {h, code};
    }
    h = below;
  }
  return {};
}

}  // namespace

Hit HitTest(HWND root, POINTL screenPoint, bool children) {
  Window* w = Lookup(root);
  if (!w) return {};
  return SearchChildren(*w, ScreenOrigin(*w), screenPoint, children);
}

}  // namespace pm::win

using namespace pm::win;

// The point is in `hwnd`'s coordinates. Answers `hwnd` itself when no child is there.
HWND WinWindowFromPoint(HWND hwnd, const POINTL* pptl, BOOL fChildren) {
  Window* w = Require(hwnd);
  if (!w) return 0;
  if (!pptl) return Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  if (pptl->x < 0 || pptl->y < 0 || pptl->x >= w->cx || pptl->y >= w->cy) return 0;
  const POINTL origin = ScreenOrigin(*w);
  const Hit hit = HitTest(w->handle, POINTL{origin.x + pptl->x, origin.y + pptl->y}, fChildren != FALSE);
  return PublicHandle(hit.window ? hit.window : w->handle);
}

BOOL WinQueryPointerPos(HWND hwndDesktop, PPOINTL pptl) {
  PlatformState* state = Current();
  if (!state || Resolve(hwndDesktop) != state->desktop) return Fail(PMERR_INVALID_HWND, FALSE);
  if (!pptl) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  *pptl = state->backend->PointerPosition();
  return TRUE;
}
