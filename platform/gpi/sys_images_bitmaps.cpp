// WinGetSysBitmap: the bitmaps of the frame and the controls, drawn in code in the button colours.
// Title-bar buttons are 20 x 20 (SV_CXMINMAXBUTTON), scroll-bar arrows 16 x 16. The check box
// bitmap is a 4 x 3 grid of 13 x 13 cells: rows from the top check box, radio button, three-state
// box; columns unchecked, checked, unchecked pressed, checked pressed (the three-state row shows
// the indeterminate state where the others show checked). Each call returns a new copy.
#include "gpi/bitmap_state.h"
#include "gpi/sys_images_canvas.h"
#include "win/errors.h"
#include "win/window_access.h"

namespace pm::gpi {
namespace {

using namespace art;

constexpr LONG kButton = 20;
constexpr LONG kArrow = 16;
constexpr LONG kCell = 13;

enum class Direction { Up, Down, Left, Right };

// A solid triangle pointing `direction`, centred in the canvas, `size` pels from base to tip.
void Triangle(ArtCanvas& canvas, Direction direction, LONG size, LONG shift, uint32_t colour) {
  const LONG cx = canvas.width() / 2 - 1 + shift, cy = canvas.height() / 2 - 1 + shift;
  for (LONG i = 0; i < size; ++i) {
    const LONG half = i;  // row i from the tip is 2i + 1 pels wide
    const LONG along = i - size / 2;
    switch (direction) {
      case Direction::Up: canvas.Fill(cx - half, cy + along, cx + half, cy + along, colour); break;
      case Direction::Down: canvas.Fill(cx - half, cy - along, cx + half, cy - along, colour); break;
      case Direction::Left: canvas.Fill(cx + along, cy - half, cx + along, cy + half, colour); break;
      case Direction::Right: canvas.Fill(cx - along, cy - half, cx - along, cy + half, colour); break;
    }
  }
}

ArtCanvas ScrollArrow(Direction direction, bool pressed, bool disabled) {
  ArtCanvas canvas(kArrow, kArrow);
  canvas.Bevel(pressed, kPaleGrey);
  const LONG shift = pressed ? 1 : 0;
  if (disabled) Triangle(canvas, direction, 4, 1, kWhite);
  Triangle(canvas, direction, 4, shift, disabled ? kDarkGrey : kBlack);
  return canvas;
}

enum class TitleButton { SysMenu, Minimize, Maximize, Restore };

ArtCanvas FrameButton(TitleButton kind, bool pressed) {
  ArtCanvas canvas(kButton, kButton);
  canvas.Bevel(pressed, kPaleGrey);
  const LONG s = pressed ? 1 : 0;
  switch (kind) {
    case TitleButton::SysMenu:
      canvas.Fill(4 + s, 9 + s, 15 + s, 11 + s, kWhite);
      canvas.Fill(5 + s, 12 + s, 16 + s, 12 + s, kBlack);
      canvas.Fill(16 + s, 10 + s, 16 + s, 12 + s, kBlack);
      break;
    case TitleButton::Minimize: canvas.Fill(8 + s, 12 + s, 11 + s, 14 + s, kBlack); break;
    case TitleButton::Maximize:
      canvas.Fill(4 + s, 4 + s, 15 + s, 15 + s, kBlack);
      canvas.Fill(5 + s, 7 + s, 14 + s, 14 + s, kWhite);
      break;
    case TitleButton::Restore:
      canvas.Fill(7 + s, 4 + s, 15 + s, 12 + s, kBlack);
      canvas.Fill(4 + s, 8 + s, 12 + s, 15 + s, kBlack);
      canvas.Fill(5 + s, 10 + s, 11 + s, 14 + s, kWhite);
      break;
  }
  return canvas;
}

void CheckBoxCell(ArtCanvas& canvas, LONG left, LONG top, LONG row, LONG column) {
  const bool pressed = column >= 2;
  const bool marked = column % 2 == 1;
  const uint32_t face = pressed ? kPaleGrey : kWhite;
  if (row == 1) {  // radio button
    const double cx = left + 6, cy = top + 6;
    for (LONG y = 0; y < kCell; ++y)
      for (LONG x = 0; x < kCell; ++x) {
        const double dx = left + x - cx, dy = top + y - cy, d = dx * dx + dy * dy;
        if (d <= 6.3 * 6.3)
          canvas.Set(left + x, top + y, d <= 5.2 * 5.2 ? face : (dy < 0 || dx < 0 ? kDarkGrey : kWhite));
        if (marked && d <= 2.6 * 2.6) canvas.Set(left + x, top + y, kBlack);
      }
    return;
  }
  canvas.Fill(left, top, left + kCell - 1, top + kCell - 1, kDarkGrey);
  canvas.Fill(left + 1, top + 1, left + kCell - 1, top + kCell - 1, kWhite);
  canvas.Fill(left + 1, top + 1, left + kCell - 2, top + kCell - 2, face);
  if (!marked) return;
  if (row == 2) {  // indeterminate: a halftone square
    for (LONG y = 3; y <= 9; ++y)
      for (LONG x = 3; x <= 9; ++x)
        if ((x + y) % 2 == 0) canvas.Set(left + x, top + y, kBlack);
    return;
  }
  canvas.Grid(left + 2, top + 3, {".......K", "......KK", "K....KK.", "KK..KK..", ".KKKK...", "..KK...."});
}

ArtCanvas CheckBoxes() {
  ArtCanvas canvas(4 * kCell, 3 * kCell);
  for (LONG row = 0; row < 3; ++row)
    for (LONG column = 0; column < 4; ++column) CheckBoxCell(canvas, column * kCell, row * kCell, row, column);
  return canvas;
}

ArtCanvas MenuCheck() {
  ArtCanvas canvas(16, 16);
  canvas.Grid(
      3, 4,
      {"........KK", ".......KK.", "......KKK.", "K....KKK..", "KK..KKK...", "KKKKKK....", ".KKKK.....", "..KK......"});
  return canvas;
}

ArtCanvas MenuAttached() {
  ArtCanvas canvas(16, 16);
  Triangle(canvas, Direction::Right, 4, 0, kBlack);
  return canvas;
}

ArtCanvas SizeBox() {
  ArtCanvas canvas(kArrow, kArrow);
  canvas.Fill(0, 0, kArrow - 1, kArrow - 1, kPaleGrey);
  for (LONG d = 3; d < kArrow; d += 4)
    for (LONG i = 0; i <= d; ++i) {
      canvas.Set(kArrow - 1 - d + i, kArrow - 1 - i, kDarkGrey);
      canvas.Set(kArrow - d + i, kArrow - 1 - i, kWhite);
    }
  return canvas;
}

ArtCanvas ComboDown() {
  ArtCanvas canvas(kArrow, kArrow);
  canvas.Bevel(false, kPaleGrey);
  Triangle(canvas, Direction::Down, 4, -1, kBlack);
  canvas.Fill(4, 11, 10, 11, kBlack);
  return canvas;
}

ArtCanvas TreeBox(bool plus) {
  ArtCanvas canvas(9, 9);
  canvas.Fill(0, 0, 8, 8, kDarkGrey);
  canvas.Fill(1, 1, 7, 7, kWhite);
  canvas.Fill(2, 4, 6, 4, kBlack);
  if (plus) canvas.Fill(4, 2, 4, 6, kBlack);
  return canvas;
}

// The art of `id`, or a canvas of width 0 when there is none.
ArtCanvas ArtOf(ULONG id, bool& monochrome) {
  monochrome = false;
  switch (id) {
    case SBMP_SYSMENU:
    case SBMP_OLD_SYSMENU:
    case SBMP_CHILDSYSMENU:
    case SBMP_OLD_CHILDSYSMENU: return FrameButton(TitleButton::SysMenu, false);
    case SBMP_SYSMENUDEP:
    case SBMP_CHILDSYSMENUDEP: return FrameButton(TitleButton::SysMenu, true);
    case SBMP_MINBUTTON:
    case SBMP_OLD_MINBUTTON: return FrameButton(TitleButton::Minimize, false);
    case SBMP_MAXBUTTON:
    case SBMP_OLD_MAXBUTTON: return FrameButton(TitleButton::Maximize, false);
    case SBMP_RESTOREBUTTON:
    case SBMP_OLD_RESTOREBUTTON: return FrameButton(TitleButton::Restore, false);
    case SBMP_MINBUTTONDEP: return FrameButton(TitleButton::Minimize, true);
    case SBMP_MAXBUTTONDEP: return FrameButton(TitleButton::Maximize, true);
    case SBMP_RESTOREBUTTONDEP: return FrameButton(TitleButton::Restore, true);
    case SBMP_SBUPARROW:
    case SBMP_OLD_SBUPARROW: return ScrollArrow(Direction::Up, false, false);
    case SBMP_SBDNARROW:
    case SBMP_OLD_SBDNARROW: return ScrollArrow(Direction::Down, false, false);
    case SBMP_SBLFARROW:
    case SBMP_OLD_SBLFARROW: return ScrollArrow(Direction::Left, false, false);
    case SBMP_SBRGARROW:
    case SBMP_OLD_SBRGARROW: return ScrollArrow(Direction::Right, false, false);
    case SBMP_SBUPARROWDEP: return ScrollArrow(Direction::Up, true, false);
    case SBMP_SBDNARROWDEP: return ScrollArrow(Direction::Down, true, false);
    case SBMP_SBLFARROWDEP: return ScrollArrow(Direction::Left, true, false);
    case SBMP_SBRGARROWDEP: return ScrollArrow(Direction::Right, true, false);
    case SBMP_SBUPARROWDIS: return ScrollArrow(Direction::Up, false, true);
    case SBMP_SBDNARROWDIS: return ScrollArrow(Direction::Down, false, true);
    case SBMP_SBLFARROWDIS: return ScrollArrow(Direction::Left, false, true);
    case SBMP_SBRGARROWDIS: return ScrollArrow(Direction::Right, false, true);
    case SBMP_CHECKBOXES:
    case SBMP_OLD_CHECKBOXES: return CheckBoxes();
    case SBMP_COMBODOWN: return ComboDown();
    case SBMP_SIZEBOX: return SizeBox();
    case SBMP_TREEPLUS: return TreeBox(true);
    case SBMP_TREEMINUS: return TreeBox(false);
    case SBMP_MENUCHECK: monochrome = true; return MenuCheck();
    case SBMP_MENUATTACHED: monochrome = true; return MenuAttached();
    default: return ArtCanvas(0, 0);
  }
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using namespace pm::gpi;

HBITMAP WinGetSysBitmap(HWND hwndDesktop, ULONG ibm) {
  if (hwndDesktop != HWND_DESKTOP && win::Resolve(hwndDesktop) != win::Resolve(HWND_DESKTOP))
    return win::Fail<HBITMAP>(PMERR_INVALID_HWND, 0);
  bool monochrome = false;
  const ArtCanvas canvas = ArtOf(ibm, monochrome);
  if (canvas.width() == 0) return win::Fail<HBITMAP>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  return monochrome ? canvas.MonoBitmap() : canvas.OpaqueBitmap(kPaleGrey);
}
