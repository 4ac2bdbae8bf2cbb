// Rectangle and point helpers. Rectangles are inclusive-exclusive (see RECTL in pm_types.h); an empty
// rectangle has xRight <= xLeft or yTop <= yBottom. The anchor block is not used.
#pragma once
#include "pm_types.h"

BOOL WinSetRect(HAB hab, PRECTL prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop);
BOOL WinSetRectEmpty(HAB hab, PRECTL prcl);
BOOL WinCopyRect(HAB hab, PRECTL prclDst, const RECTL* prclSrc);
BOOL WinIsRectEmpty(HAB hab, const RECTL* prcl);
BOOL WinEqualRect(HAB hab, const RECTL* prcl1, const RECTL* prcl2);
BOOL WinPtInRect(HAB hab, const RECTL* prcl, const POINTL* pptl);
BOOL WinOffsetRect(HAB hab, PRECTL prcl, LONG cx, LONG cy);
BOOL WinInflateRect(HAB hab, PRECTL prcl, LONG cx, LONG cy);
// The next three return FALSE (and an empty prclDst) when the result is empty.
BOOL WinIntersectRect(HAB hab, PRECTL prclDst, const RECTL* prclSrc1, const RECTL* prclSrc2);
BOOL WinUnionRect(HAB hab, PRECTL prclDst, const RECTL* prclSrc1, const RECTL* prclSrc2);
BOOL WinSubtractRect(HAB hab, PRECTL prclDst, const RECTL* prclSrc1, const RECTL* prclSrc2);
