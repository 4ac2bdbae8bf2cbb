// The presentation space: what every drawing call (lines, areas, text, bitmaps) draws through.
// Internal to platform/; the Gpi* and Win* drawing calls resolve an HPS to this object.
//
// Coordinates: a PS has its own coordinate space in pels (PU_PELS; origin lower left, y up). Its
// point (0, 0) lies at `origin` on the target surface. Clip rectangles are in surface coordinates;
// the clip path is in PS coordinates, so that it moves with a window whose PS is kept.
//
// This header is shared with the bitmap and font code: changes are additive only and listed here.
// Added after the first version: ForEachDrawableRun.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "pm_gpi.h"
#include "screen/surface.h"

namespace pm::gpi {

// Pixel coverage: for each row from `yBottom` upwards, sorted disjoint half-open spans [x0, x1).
struct SpanMask {
  LONG yBottom = 0;
  std::vector<std::vector<std::pair<LONG, LONG>>> rows;

  bool Contains(LONG x, LONG y) const;
  // The spans of row y, nullptr outside the mask.
  const std::vector<std::pair<LONG, LONG>>* Row(LONG y) const;
};

// One figure of a path: its points in PS coordinates, and whether GpiCloseFigure (or an area
// primitive such as GpiBox) closed it.
struct PathFigure {
  std::vector<POINTL> points;
  bool closed = false;
};

enum class PathStage { None, Building, Defined };

struct Path {
  PathStage stage = PathStage::None;
  std::vector<PathFigure> figures;
};

// What GpiSavePS saves and GpiRestorePS brings back.
struct PsAttributes {
  bool rgbMode = false;               // LCOLF_RGB: colours are 0x00RRGGBB values
  std::vector<uint32_t> colourTable;  // logical colour table: index -> RGB (the default 16 at first)
  LONG colour = CLR_NEUTRAL;          // foreground (CLR_DEFAULT is stored as its meaning)
  LONG backColour = CLR_BACKGROUND;
  LONG mix = FM_OVERPAINT;
  LONG backMix = BM_LEAVEALONE;
  LONG lineType = LINETYPE_SOLID;
  FIXED lineWidth = LINEWIDTH_NORMAL;
  LONG pattern = PATSYM_SOLID;
  POINTL position{0, 0};             // current position, PS coordinates
  LONG charSet = 0;                  // selected font id (LCID_DEFAULT); owned by the font code
  std::optional<SpanMask> clipPath;  // PS coordinates; none: no clip path
};

enum class PsKind {
  Window,  // WinGetPS: follows the window's visible region
  Paint,   // WinBeginPaint: the visible part of the update region, fixed at WinBeginPaint
  Screen,  // WinGetScreenPS, WinGetPS(HWND_DESKTOP): no surface, drawing is a no-op
  Normal,  // GpiCreatePS (micro or normal), possibly associated with a device context
};

struct PresentationSpace {
  HPS handle = 0;
  PsKind kind = PsKind::Normal;
  HWND window = 0;                     // Window and Paint kinds
  HDC dc = 0;                          // the associated device context, 0 when none
  HBITMAP bitmap = 0;                  // the bitmap selected with GpiSetBitmap (kept by the bitmap code)
  SIZEL size{0, 0};                    // GpiCreatePS page size
  screen::Surface* surface = nullptr;  // the target, nullptr: nothing is drawn
  POINTL origin{0, 0};                 // PS (0, 0) in surface coordinates
  std::vector<RECTL> clip;             // surface coordinates: the only pixels that may change
  PsAttributes attrs;
  std::vector<PsAttributes> saved;  // GpiSavePS stack, oldest first
  Path path;
  ULONG lineStyleStep = 0;     // position in the line type's dash pattern
  bool lineContinues = false;  // the next line starts where the last one ended
};

// The PS behind a handle with its target brought up to date (a window PS follows its window), or
// nullptr for any other value. Records no error.
PresentationSpace* ResolvePresentationSpace(HPS hps);
// As ResolvePresentationSpace, recording PMERR_INVALID_HPS for a bad handle.
PresentationSpace* RequirePresentationSpace(HPS hps);

// Hook for memory device contexts: makes `surface` (a bitmap's pixels, or nullptr) the target of
// `ps`; origin (0, 0), clipped to the whole surface. GpiSetBitmap calls it.
void SetTargetSurface(PresentationSpace& ps, screen::Surface* surface);

// ---- Colour ----------------------------------------------------------------------------------------
// Whether `colour` means a colour in this PS: an index of its table, CLR_WHITE ... CLR_DEFAULT,
// CLR_TRUE/CLR_FALSE, a SYSCLR_ value, or in RGB mode any value 0 ... 0xFFFFFF.
bool IsValidColour(const PresentationSpace& ps, LONG colour);
// The RGB value (0x00RRGGBB) of a colour of this PS; 0 for colours that are not valid.
uint32_t RgbOfColour(const PresentationSpace& ps, LONG colour);

// ---- Pixels ----------------------------------------------------------------------------------------
// A foreground mix (FM_*) of a source colour onto a destination colour.
uint32_t ApplyMix(LONG mix, uint32_t source, uint32_t destination);
// The general raster operation: bit (pattern << 2 | source << 1 | destination) of `rop` gives each
// result bit.
uint32_t ApplyRop(uint8_t rop, uint32_t source, uint32_t pattern, uint32_t destination);

// Calls draw(row, a, b) with the surface row under PS row y and every run [a, b) of surface columns
// within PS columns [x0, x1) that may be drawn (surface, clip rectangles and clip path).
template <typename Draw>
void ForEachDrawableRun(PresentationSpace& ps, LONG x0, LONG x1, LONG y, Draw&& draw);

// Whether the pel at PS point (x, y) may be drawn: on the surface, inside a clip rectangle and
// inside the clip path.
bool IsDrawable(const PresentationSpace& ps, LONG x, LONG y);
// Draws one pel / the pels x0 <= x < x1 of row y (PS coordinates) in `rgb` with mix `mix`, clipped.
void PutPixel(PresentationSpace& ps, LONG x, LONG y, uint32_t rgb, LONG mix);
void FillSpan(PresentationSpace& ps, LONG x0, LONG x1, LONG y, uint32_t rgb, LONG mix);
// As FillSpan with the PS's area attributes: pattern bits set take the foreground colour and mix,
// bits clear the background colour and background mix; the pattern is aligned to the PS origin.
void FillPatternSpan(PresentationSpace& ps, LONG x0, LONG x1, LONG y);
// Draws one pel blended over the destination by `coverage` (0 ... 255), for smoothed glyph edges.
void BlendPixel(PresentationSpace& ps, LONG x, LONG y, uint32_t rgb, uint8_t coverage);

template <typename Draw>
void ForEachDrawableRun(PresentationSpace& ps, LONG x0, LONG x1, LONG y, Draw&& draw) {
  screen::Surface* surface = ps.surface;
  if (!surface || x0 >= x1) return;
  const LONG sy = y + ps.origin.y;
  if (sy < 0 || sy >= surface->height()) return;
  const LONG sx0 = x0 + ps.origin.x > 0 ? x0 + ps.origin.x : 0;
  const LONG sx1 = x1 + ps.origin.x < surface->width() ? x1 + ps.origin.x : surface->width();
  if (sx0 >= sx1) return;
  uint32_t* row = surface->Row(sy);
  const std::vector<std::pair<LONG, LONG>>* pathRow = nullptr;
  if (ps.attrs.clipPath) {
    pathRow = ps.attrs.clipPath->Row(y);
    if (!pathRow) return;
  }
  for (const RECTL& r : ps.clip) {
    if (sy < r.yBottom || sy >= r.yTop) continue;
    const LONG a = sx0 > r.xLeft ? sx0 : r.xLeft;
    const LONG b = sx1 < r.xRight ? sx1 : r.xRight;
    if (a >= b) continue;
    if (!pathRow) {
      draw(row, a, b);
      continue;
    }
    for (const auto& [p0, p1] : *pathRow) {
      const LONG pa = a > p0 + ps.origin.x ? a : p0 + ps.origin.x;
      const LONG pb = b < p1 + ps.origin.x ? b : p1 + ps.origin.x;
      if (pa < pb) draw(row, pa, pb);
    }
  }
}

}  // namespace pm::gpi
