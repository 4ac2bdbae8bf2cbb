// GpiCharString, GpiCharStringAt, GpiQueryTextBox and WinDrawText: text in the font a presentation
// space has selected, in its colours and mixes, clipped as the PS clips.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "gpi/font_logical.h"
#include "gpi/text_draw.h"
#include "gpi/text_ps_target.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

// The surface area text at `start` of `width` may ink: its box, widened by an em for overhangs.
RECTL InkArea(const PresentationSpace& ps, const FontMeasures& m, POINTL start, LONG width) {
  const POINTL at = ToSurface(ps, start);
  return {at.x - m.emHeight, at.y - m.descender - m.emHeight, at.x + width + m.emHeight,
          at.y + m.ascender + m.emHeight};
}

LONG DrawString(PresentationSpace& ps, POINTL start, LONG count, PCCH chars) {
  if (count < 0 || (count > 0 && !chars)) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  const PsFont current = CurrentFont(ps);
  if (!current.font) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  Font& font = *current.font;
  const std::string_view text(chars ? chars : "", static_cast<size_t>(count));
  const LONG width = font.TextWidth(text);
  if (ps.surface) {
    const FontMeasures& m = font.measures();
    const std::vector<RECTL> clip = TextClip(ps, InkArea(ps, m, start, width));
    const TextTarget target{*ps.surface, clip};
    const POINTL at = ToSurface(ps, start);
    if (ps.attrs.backMix == BM_OVERPAINT)
      FillInk(target, {at.x, at.y - m.descender, at.x + width, at.y + m.ascender},
              TextInk{RgbOfColour(ps, ps.attrs.backColour), false, {}});
    if (auto ink = TextInkOf(ps, ps.attrs.colour, ps.attrs.mix, false)) {
      DrawGlyphRun(target, font, at, text, *ink);
      if (current.selection & FATTR_SEL_UNDERSCORE) FillInk(target, UnderscoreBar(m, at.x, at.x + width, at.y), *ink);
      if (current.selection & FATTR_SEL_STRIKEOUT) FillInk(target, StrikeoutBar(m, at.x, at.x + width, at.y), *ink);
    }
  }
  ps.attrs.position = {start.x + width, start.y};
  return GPI_OK;
}

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

LONG GpiCharString(HPS hps, LONG lCount, PCCH pchString) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? gpi::DrawString(*ps, ps->attrs.position, lCount, pchString) : GPI_ERROR;
}

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCCH pchString) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlPoint) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  return gpi::DrawString(*ps, *pptlPoint, lCount, pchString);
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCCH pchString, LONG lCount2, PPOINTL aptlPoints) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (lCount1 < 0 || (lCount1 > 0 && !pchString) || lCount2 < 0 || (lCount2 > 0 && !aptlPoints))
    return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const gpi::PsFont current = gpi::CurrentFont(*ps);
  if (!current.font) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const LONG width =
      current.font->TextWidth(std::string_view(pchString ? pchString : "", static_cast<size_t>(lCount1)));
  const gpi::FontMeasures& m = current.font->measures();
  POINTL box[TXTBOX_COUNT];
  box[TXTBOX_TOPLEFT] = {0, m.ascender};
  box[TXTBOX_BOTTOMLEFT] = {0, -m.descender};
  box[TXTBOX_TOPRIGHT] = {width, m.ascender};
  box[TXTBOX_BOTTOMRIGHT] = {width, -m.descender};
  box[TXTBOX_CONCAT] = {width, 0};
  std::copy_n(box, std::min<LONG>(lCount2, TXTBOX_COUNT), aptlPoints);
  return TRUE;
}

LONG WinDrawText(HPS hps, LONG cchText, PCCH lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return 0;
  if (!prcl || cchText < -1 || (cchText != 0 && !lpchText)) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  const size_t length = cchText == -1 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
  const std::string_view text(lpchText ? lpchText : "", length);
  const gpi::PsFont current = gpi::CurrentFont(*ps);
  if (!current.font) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  gpi::Font& font = *current.font;

  if (flCmd & DT_QUERYEXTENT) {
    const gpi::TextLine line = gpi::LayOutLine(font, text, flCmd, prcl->xRight - prcl->xLeft);
    *prcl = gpi::PlaceLine(font.measures(), line.width, *prcl, flCmd).bounds;
    return line.consumed;
  }
  if (flCmd & DT_TEXTATTRS) {
    clrFore = ps->attrs.colour;
    clrBack = ps->attrs.backColour;
  }
  const RECTL rect = gpi::ToSurface(*ps, *prcl);
  const std::vector<RECTL> clip = ps->surface ? gpi::TextClip(*ps, rect) : std::vector<RECTL>{};
  screen::Surface nowhere;  // a PS without a surface still lays the text out and counts it
  const gpi::TextTarget target{ps->surface ? *ps->surface : nowhere, clip};
  gpi::DrawTextColours colours;
  colours.fore = gpi::TextInkOf(*ps, clrFore, ps->attrs.mix, (flCmd & DT_HALFTONE) != 0)
                     .value_or(gpi::TextInk{0, false, [](uint32_t destination) { return destination; }});
  colours.backRgb = gpi::RgbOfColour(*ps, clrBack);
  colours.fillLineBack = ps->attrs.backMix == BM_OVERPAINT;
  return gpi::DrawTextInRect(target, font, text, rect, flCmd, colours);
}
