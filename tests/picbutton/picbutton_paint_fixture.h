// Fixture of the picture button's layout and paint tests: the picture button fixture plus painting
// on demand, pels read back from the window, solid images of a known colour put into a slot, and
// an owner that records every part offered to it and draws the ones a test names.
#pragma once
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "picbutton_fixture.h"
#include "pm_controls.h"
#include "pm_gpi.h"

inline bool operator==(const RECTL& a, const RECTL& b) {
  return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}
inline std::ostream& operator<<(std::ostream& out, const RECTL& r) {
  return out << "(" << r.xLeft << ", " << r.yBottom << ", " << r.xRight << ", " << r.yTop << ")";
}

namespace kestrova::test {

// The platform's system colours the button falls back to.
inline constexpr LONG kFace = 0xCCCCCC;       // SYSCLR_BUTTONMIDDLE, SYSCLR_DIALOGBACKGROUND
inline constexpr LONG kShadow = 0x808080;     // SYSCLR_BUTTONDARK: the edge's shadow and the border
inline constexpr LONG kHighlight = 0xFFFFFF;  // SYSCLR_BUTTONLIGHT
inline constexpr LONG kInk = 0x000000;        // SYSCLR_WINDOWTEXT, SYSCLR_BUTTONDEFAULT

class PicButtonPaintTest : public PicButtonTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A control data block without images: line type index, border, edge and pattern index as given.
  static std::vector<int16_t> Block(int16_t lineTypeIndex, int16_t border, int16_t edge, int16_t pattern = 0);

  // Repaints the whole button now (the queue runs until idle).
  void Paint(HWND button);
  // The pel at (x, y) of the button, in window coordinates.
  static LONG Pel(HWND button, LONG x, LONG y);
  // The smallest rectangle holding every pel of `rgb` inside `area`; empty when there is none.
  static RECTL InkBounds(HWND button, const RECTL& area, LONG rgb);

  // Images handed to slot `slot` of the button (which then holds the only reference) with the slot
  // flags `flags`: a 24-bit bitmap whose pel (x, y) is colourAt(x, y), one of a single colour, and a
  // 32 x 32 pointer of one colour (of `kind`: an icon unless told).
  void SetBitmap(HWND button, SHORT slot, LONG cx, LONG cy, const std::function<LONG(LONG, LONG)>& colourAt,
                 ULONG flags);
  void SetSolidBitmap(HWND button, SHORT slot, LONG cx, LONG cy, LONG rgb, ULONG flags);
  void SetSolidPointer(HWND button, SHORT slot, LONG rgb, ULONG flags, ULONG kind = GUI_IMAGE_ICON);

  // Parts offered to the owner by WM_DRAWITEM, in order; the owner draws those in `ownerDraws_` (it
  // fills their rectangle with `ownerFill_` through the PS it is given) and answers TRUE for them.
  std::vector<OWNERITEM> offered_;
  std::set<LONG> ownerDraws_;
  LONG ownerFill_ = 0x00FF00;

 private:
  static MRESULT RecordingOwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  static inline PicButtonPaintTest* painting_ = nullptr;
  static inline PFNWP ownerProc_ = nullptr;
  HPS screen_ = 0;
};

}  // namespace kestrova::test
