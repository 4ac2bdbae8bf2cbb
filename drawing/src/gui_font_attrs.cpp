// GuiFontAttrsFromName and GuiFontNameFromAttrs: a font name as the font attributes a multi-line
// entry takes, and back.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui_font.h"
#include "screen_font_resolution.h"

namespace {

struct AttributeWord {
  const char* word;
  USHORT selection;
};
constexpr AttributeWord kAttributeWords[] = {
    {".Outline", FATTR_SEL_OUTLINE}, {".Underscore", FATTR_SEL_UNDERSCORE}, {".Strikeout", FATTR_SEL_STRIKEOUT}};

bool FitsLong(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// Font height or width in pels of `points` at `dotsPerInch`.
int64_t PelsOf(int64_t points, LONG dotsPerInch) { return points * dotsPerInch / 72; }

// The leading decimal integer, read as strtol reads it (white space and a sign allowed, 0 without
// digits). A size whose heights do not fit 32 bits is no size: 0.
int64_t PointSizeOf(const char* name, ScreenFontResolution resolution) {
  errno = 0;
  const long long points = std::strtoll(name, nullptr, 10);
  if (errno == ERANGE || !FitsLong(points) || !FitsLong(PelsOf(points, resolution.horizontal)) ||
      !FitsLong(PelsOf(points, resolution.vertical)))
    return 0;
  return points;
}

// The attribute words at the name's points, from the first on; a word may continue after it.
USHORT SelectionOf(const char* name) {
  USHORT selection = 0;
  for (const char* dot = std::strchr(name, '.'); dot; dot = std::strchr(dot + 1, '.'))
    for (const AttributeWord& attribute : kAttributeWords)
      if (std::strncmp(dot, attribute.word, std::strlen(attribute.word)) == 0) selection |= attribute.selection;
  return selection;
}

// The point size of a font `pels` high at `dotsPerInch`, rounded: the inverse of PelsOf, so that a
// name set is the name read back.
int64_t PointsOfPels(LONG pels, LONG dotsPerInch) {
  if (dotsPerInch <= 0) return pels;
  return (static_cast<int64_t>(pels) * 72 + dotsPerInch / 2) / dotsPerInch;
}

}  // namespace

FATTRS* GuiFontAttrsFromName(const char* fontName, FATTRS* attrs) {
  const ScreenFontResolution resolution = QueryScreenFontResolution();
  const int64_t points = PointSizeOf(fontName, resolution);

  *attrs = FATTRS{};
  attrs->usRecordLength = sizeof(FATTRS);
  attrs->fsSelection = SelectionOf(fontName);
  // The face: after the first point (the whole name without one), up to the next; FACESIZE bytes at
  // most, without a terminator when it fills them.
  const char* dot = std::strchr(fontName, '.');
  const char* face = dot ? dot + 1 : fontName;
  std::memcpy(attrs->szFacename, face, std::min<size_t>(std::strcspn(face, "."), FACESIZE));
  attrs->lMaxBaselineExt = static_cast<LONG>(PelsOf(points, resolution.vertical));
  attrs->lAveCharWidth = static_cast<LONG>(PelsOf(points, resolution.horizontal));
  attrs->fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
  return attrs;
}

GuiString* GuiFontNameFromAttrs(GuiString* result, const FATTRS* attrs) {
  const LONG dotsPerInch = QueryScreenFontResolution().vertical;
  // The face name fills its 32 bytes without a terminator when it is that long.
  char name[24 + FACESIZE];
  std::snprintf(name, sizeof name, "%lld.%.*s",
                static_cast<long long>(PointsOfPels(attrs->lMaxBaselineExt, dotsPerInch)), static_cast<int>(FACESIZE),
                attrs->szFacename);
  return GuiStrFromText(result, name);
}
