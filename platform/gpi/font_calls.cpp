// GpiCreateLogFont, GpiDeleteSetId, GpiSetCharSet, GpiQueryCharSet, GpiQueryFonts,
// GpiQueryFontMetrics.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "gpi/font_cache.h"
#include "gpi/font_catalogue.h"
#include "gpi/font_logical.h"
#include "gpi/font_metrics.h"
#include "gpi/font_size.h"
#include "win/errors.h"

namespace pm::gpi {
namespace {

bool SameFaceName(std::string_view a, const char* b) {
  return std::equal(a.begin(), a.end(), b, b + std::strlen(b), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool ValidLcid(LONG lcid) { return lcid >= kMinLcid && lcid <= kMaxLcid; }

}  // namespace
}  // namespace pm::gpi

using namespace pm;
using pm::gpi::PresentationSpace;
using pm::gpi::RequirePresentationSpace;

LONG GpiCreateLogFont(HPS hps, const STR8*, LONG lLcid, const FATTRS* pfatAttrs) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return GPI_ERROR;
  if (!gpi::ValidLcid(lLcid) || !pfatAttrs) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  if (gpi::HasLogicalFont(*ps, lLcid)) return win::Fail<LONG>(PMERR_INVALID_ID, GPI_ERROR);
  gpi::ResolvedAttrs resolved = gpi::ResolveFontAttrs(*pfatAttrs);
  if (!resolved.font.font) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ERROR);
  gpi::AddLogicalFont(*ps, lLcid, std::move(resolved.font));
  return resolved.matched ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (!gpi::RemoveLogicalFont(*ps, lLcid)) return win::Fail(PMERR_INVALID_ID, FALSE);
  if (ps->attrs.charSet == lLcid) ps->attrs.charSet = LCID_DEFAULT;
  return TRUE;
}

BOOL GpiSetCharSet(HPS hps, LONG llcid) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (llcid != LCID_DEFAULT && !gpi::HasLogicalFont(*ps, llcid)) return win::Fail(PMERR_INVALID_ID, FALSE);
  ps->attrs.charSet = llcid;
  return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  return ps ? ps->attrs.charSet : GPI_ALTERROR;
}

// Every face is public and an outline face, listed at its nominal size (font_catalogue.h).
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics) {
  if (!RequirePresentationSpace(hps)) return GPI_ALTERROR;
  if (!plReqFonts || *plReqFonts < 0 || lMetricsLength < 0 || (*plReqFonts > 0 && lMetricsLength > 0 && !afmMetrics))
    return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ALTERROR);
  std::vector<const gpi::CatalogueEntry*> matching;
  if (flOptions & QF_PUBLIC) {
    for (const gpi::CatalogueEntry& entry : gpi::FontCatalogue())
      if (!pszFacename || gpi::SameFaceName(entry.faceName, pszFacename)) matching.push_back(&entry);
  }
  const LONG total = static_cast<LONG>(matching.size());
  const LONG returned = std::min(*plReqFonts, total);
  const LONG resolution = gpi::FontResolution();
  const LONG em64 = gpi::Em64FromPointTenths(gpi::kCatalogueNominalPointTenths, resolution);
  const size_t bytes = std::min(static_cast<size_t>(lMetricsLength), sizeof(FONTMETRICS));
  auto* out = reinterpret_cast<BYTE*>(afmMetrics);
  const auto& catalogue = gpi::FontCatalogue();
  for (LONG i = 0; i < returned && bytes > 0; ++i) {
    const gpi::CatalogueEntry& entry = *matching[static_cast<size_t>(i)];
    gpi::Font* font = gpi::RealizeFont({entry.family, entry.style, em64});
    if (!font) return win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, GPI_ALTERROR);
    const LONG match = static_cast<LONG>(&entry - catalogue.data()) + 1;
    const FONTMETRICS fm = gpi::MetricsOf(*font, entry.faceName, resolution, match);
    std::memcpy(out + static_cast<size_t>(i) * static_cast<size_t>(lMetricsLength), &fm, bytes);
  }
  *plReqFonts = returned;
  return total - returned;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  if (lMetricsLength < 0 || (lMetricsLength > 0 && !pfmMetrics)) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const gpi::PsFont current = gpi::CurrentFont(*ps);
  if (!current.font) return win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  FONTMETRICS fm = gpi::MetricsOf(*current.font, current.faceName, gpi::FontResolution(), 0);
  fm.fsSelection |= current.selection;  // FM_SEL_UNDERSCORE and FM_SEL_STRIKEOUT share FATTR_SEL_'s bits
  std::memcpy(pfmMetrics, &fm, std::min(static_cast<size_t>(lMetricsLength), sizeof fm));
  return TRUE;
}
