#include "gpi/font_logical.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "gpi/dialog_font_size.h"
#include "gpi/font_cache.h"
#include "gpi/font_catalogue.h"
#include "gpi/font_dialog_units.h"
#include "gpi/font_name.h"
#include "gpi/font_size.h"
#include "gpi/gpi_state.h"
#include "pm_presparam.h"

namespace pm::gpi {
namespace {

// The tables live beside the presentation spaces, keyed by handle; an entry counts only while its
// handle resolves to the same object of the same platform, and stale entries are dropped on insertion.
struct PsFonts {
  const GpiState* state = nullptr;
  const PresentationSpace* ps = nullptr;
  std::map<LONG, PsFont> fonts;
};
std::map<HPS, PsFonts>& Tables() {
  static std::map<HPS, PsFonts> tables;
  return tables;
}

bool IsCurrent(HPS handle, const PsFonts& entry) {
  return entry.state == State() && entry.ps == ResolvePresentationSpace(handle);
}

const PsFonts* TableOf(const PresentationSpace& ps) {
  auto& tables = Tables();
  auto it = tables.find(ps.handle);
  return it != tables.end() && IsCurrent(it->first, it->second) ? &it->second : nullptr;
}

std::string StyledName(const std::string& base, FaceStyle style) {
  if (style.bold && style.italic) return base + " Bold Italic";
  if (style.bold) return base + " Bold";
  if (style.italic) return base + " Italic";
  return base;
}

PsFont FontNamed(std::string_view faceName, LONG emHeight64, USHORT selection) {
  PmFace face = SplitFaceName(faceName);
  const bool known = IsKnownFace(face.base);
  if (!known) face.base = kDefaultFontFace;
  face.style.bold = face.style.bold || (selection & FATTR_SEL_BOLD);
  face.style.italic = face.style.italic || (selection & FATTR_SEL_ITALIC);
  PsFont result;
  result.faceName = StyledName(face.base, face.style);
  result.font = RealizeFace(result.faceName, emHeight64);
  result.selection = selection & (FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT);
  return result;
}

LONG DefaultEm64() { return Em64FromPointTenths(DefaultFontPoints() * 10, FontResolution()); }

PsFont DefaultFont(const PresentationSpace& ps) {
  if (ps.window && (ps.kind == PsKind::Window || ps.kind == PsKind::Paint)) {
    char text[FACESIZE + 64] = {};
    ULONG found = 0;
    const ULONG length = WinQueryPresParam(ps.window, PP_FONTNAMESIZE, 0, &found, sizeof text - 1, text, 0);
    if (length > 0) {
      if (auto name = ParseFontNameSize(std::string_view(text, strnlen(text, length))))
        return FontNamed(name->face, Em64FromPointTenths(PresParamPointTenths(name->points * 10), FontResolution()),
                         name->selection);
    }
  }
  return FontNamed(kDefaultFontFace, DefaultEm64(), 0);
}

}  // namespace

ResolvedAttrs ResolveFontAttrs(const FATTRS& attrs) {
  std::string faceName(attrs.szFacename, strnlen(attrs.szFacename, FACESIZE));
  LONG em64 = DefaultEm64();
  if (const CatalogueEntry* entry = attrs.lMatch > 0 ? CatalogueEntryForMatch(attrs.lMatch) : nullptr) {
    faceName = entry->faceName;
    em64 = Em64FromPointTenths(kCatalogueNominalPointTenths, FontResolution());
  }
  // Outline faces scale to any size: the maximum baseline extent asked for is taken as the em height,
  // which is what a size in points converted to pixels gives.
  if (attrs.lMaxBaselineExt > 0) em64 = attrs.lMaxBaselineExt * 64;
  ResolvedAttrs resolved;
  resolved.matched = IsKnownFace(SplitFaceName(faceName).base);
  resolved.font = FontNamed(faceName, em64, attrs.fsSelection);
  return resolved;
}

bool HasLogicalFont(const PresentationSpace& ps, LONG lcid) {
  const PsFonts* table = TableOf(ps);
  return table && table->fonts.count(lcid) != 0;
}

void AddLogicalFont(const PresentationSpace& ps, LONG lcid, PsFont font) {
  auto& tables = Tables();
  std::erase_if(tables, [](const auto& item) { return !IsCurrent(item.first, item.second); });
  PsFonts& table = tables[ps.handle];
  table.state = State();
  table.ps = &ps;
  table.fonts[lcid] = std::move(font);
}

bool RemoveLogicalFont(const PresentationSpace& ps, LONG lcid) {
  auto it = Tables().find(ps.handle);
  return it != Tables().end() && IsCurrent(it->first, it->second) && it->second.fonts.erase(lcid) != 0;
}

PsFont CurrentFont(const PresentationSpace& ps) {
  if (const PsFonts* table = ps.attrs.charSet != LCID_DEFAULT ? TableOf(ps) : nullptr) {
    if (auto it = table->fonts.find(ps.attrs.charSet); it != table->fonts.end()) return it->second;
  }
  return DefaultFont(ps);
}

}  // namespace pm::gpi
