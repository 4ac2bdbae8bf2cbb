// The rectangle helpers. Rectangles are inclusive-exclusive: a point (x, y) lies in one when
// xLeft <= x < xRight and yBottom <= y < yTop.
#include <algorithm>

#include "pm_rect.h"

namespace {

bool IsEmpty(const RECTL& r) { return r.xRight <= r.xLeft || r.yTop <= r.yBottom; }

BOOL StoreResult(PRECTL destination, const RECTL& result) {
  *destination = IsEmpty(result) ? RECTL{0, 0, 0, 0} : result;
  return IsEmpty(result) ? FALSE : TRUE;
}

}  // namespace

BOOL WinSetRect(HAB, PRECTL prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop) {
  if (!prcl) return FALSE;
  *prcl = {xLeft, yBottom, xRight, yTop};
  return TRUE;
}

BOOL WinSetRectEmpty(HAB hab, PRECTL prcl) { return WinSetRect(hab, prcl, 0, 0, 0, 0); }

BOOL WinCopyRect(HAB, PRECTL prclDst, const RECTL* prclSrc) {
  if (!prclDst || !prclSrc) return FALSE;
  *prclDst = *prclSrc;
  return TRUE;
}

BOOL WinIsRectEmpty(HAB, const RECTL* prcl) { return !prcl || IsEmpty(*prcl) ? TRUE : FALSE; }

BOOL WinEqualRect(HAB, const RECTL* a, const RECTL* b) {
  if (!a || !b) return FALSE;
  return a->xLeft == b->xLeft && a->yBottom == b->yBottom && a->xRight == b->xRight && a->yTop == b->yTop;
}

BOOL WinPtInRect(HAB, const RECTL* prcl, const POINTL* pptl) {
  if (!prcl || !pptl) return FALSE;
  return pptl->x >= prcl->xLeft && pptl->x < prcl->xRight && pptl->y >= prcl->yBottom && pptl->y < prcl->yTop;
}

BOOL WinOffsetRect(HAB, PRECTL prcl, LONG cx, LONG cy) {
  if (!prcl) return FALSE;
  *prcl = {prcl->xLeft + cx, prcl->yBottom + cy, prcl->xRight + cx, prcl->yTop + cy};
  return TRUE;
}

BOOL WinInflateRect(HAB, PRECTL prcl, LONG cx, LONG cy) {
  if (!prcl) return FALSE;
  *prcl = {prcl->xLeft - cx, prcl->yBottom - cy, prcl->xRight + cx, prcl->yTop + cy};
  return TRUE;
}

BOOL WinIntersectRect(HAB, PRECTL prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  return StoreResult(prclDst, {std::max(a->xLeft, b->xLeft), std::max(a->yBottom, b->yBottom),
                               std::min(a->xRight, b->xRight), std::min(a->yTop, b->yTop)});
}

BOOL WinUnionRect(HAB, PRECTL prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  if (IsEmpty(*a)) return StoreResult(prclDst, *b);
  if (IsEmpty(*b)) return StoreResult(prclDst, *a);
  return StoreResult(prclDst, {std::min(a->xLeft, b->xLeft), std::min(a->yBottom, b->yBottom),
                               std::max(a->xRight, b->xRight), std::max(a->yTop, b->yTop)});
}

// What is left of `a` without `b` when that is a rectangle (b covers a whole side of a); otherwise a.
BOOL WinSubtractRect(HAB, PRECTL prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  RECTL result = *a;
  const bool coversWidth = b->xLeft <= a->xLeft && b->xRight >= a->xRight;
  const bool coversHeight = b->yBottom <= a->yBottom && b->yTop >= a->yTop;
  if (coversWidth && coversHeight) {
    result = {0, 0, 0, 0};
  } else if (coversWidth && b->yBottom <= a->yBottom && b->yTop > a->yBottom) {
    result.yBottom = b->yTop;
  } else if (coversWidth && b->yTop >= a->yTop && b->yBottom < a->yTop) {
    result.yTop = b->yBottom;
  } else if (coversHeight && b->xLeft <= a->xLeft && b->xRight > a->xLeft) {
    result.xLeft = b->xRight;
  } else if (coversHeight && b->xRight >= a->xRight && b->xLeft < a->xRight) {
    result.xRight = b->xLeft;
  }
  return StoreResult(prclDst, result);
}
