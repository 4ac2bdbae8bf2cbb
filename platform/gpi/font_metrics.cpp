#include "gpi/font_metrics.h"

#include <algorithm>
#include <cstring>

#include "gpi/font_size.h"

namespace pm::gpi {
namespace {

// Zero-filled; a longer name is cut at the field's size, as the record allows.
void CopyName(CHAR (&field)[FACESIZE], std::string_view name) {
  std::memset(field, 0, FACESIZE);
  std::memcpy(field, name.data(), std::min<size_t>(name.size(), FACESIZE));
}

SHORT ToShort(LONG value) { return static_cast<SHORT>(std::clamp<LONG>(value, -32768, 32767)); }

// Weight and width classes on PM's scale of 1 to 9.
constexpr USHORT kWeightNormal = 5;
constexpr USHORT kWeightBold = 7;
constexpr USHORT kWidthNormal = 5;

}  // namespace

FONTMETRICS MetricsOf(Font& font, std::string_view faceName, LONG resolution, LONG match) {
  const FontMeasures& m = font.measures();
  FONTMETRICS fm{};
  CopyName(fm.szFamilyname, SplitFaceName(faceName).base);
  CopyName(fm.szFacename, faceName);
  fm.usCodePage = 437;
  fm.lEmHeight = m.emHeight;
  fm.lXHeight = m.xHeight;
  fm.lMaxAscender = m.ascender;
  fm.lMaxDescender = m.descender;
  fm.lLowerCaseAscent = m.lowerCaseAscent;
  fm.lLowerCaseDescent = m.lowerCaseDescent;
  fm.lInternalLeading = m.internalLeading;
  fm.lExternalLeading = m.externalLeading;
  fm.lAveCharWidth = m.averageCharWidth;
  fm.lMaxCharInc = m.maxCharIncrement;
  fm.lEmInc = m.emIncrement;
  fm.lMaxBaselineExt = m.maxBaselineExtent();
  fm.usWeightClass = m.bold ? kWeightBold : kWeightNormal;
  fm.usWidthClass = kWidthNormal;
  fm.sXDeviceRes = ToShort(resolution);
  fm.sYDeviceRes = ToShort(resolution);
  // Code points 1 to 255; the last, default and break characters are offsets from the first.
  fm.sFirstChar = 1;
  fm.sLastChar = 254;
  fm.sDefaultChar = '?' - 1;
  fm.sBreakChar = ' ' - 1;
  fm.sNominalPointSize = ToShort(PointTenthsFromEm64(font.key().emHeight64, resolution));
  fm.sMinimumPointSize = 10;
  fm.sMaximumPointSize = 7200;
  fm.fsType = m.fixedPitch ? FM_TYPE_FIXED : 0;
  fm.fsDefn = FM_DEFN_OUTLINE;
  fm.fsSelection = static_cast<USHORT>((m.bold ? FM_SEL_BOLD : 0) | (m.italic ? FM_SEL_ITALIC : 0));
  fm.lSubscriptXSize = fm.lSuperscriptXSize = m.emHeight * 2 / 3;
  fm.lSubscriptYSize = fm.lSuperscriptYSize = m.emHeight * 2 / 3;
  fm.lSubscriptYOffset = m.emHeight / 5;
  fm.lSuperscriptYOffset = m.emHeight / 3;
  fm.lUnderscoreSize = m.underscoreSize;
  fm.lUnderscorePosition = m.underscorePosition;
  fm.lStrikeoutSize = m.strikeoutSize;
  fm.lStrikeoutPosition = m.strikeoutPosition;
  fm.lMatch = match;
  fm.panose.bFamilyType = 2;  // text faces
  fm.panose.bProportion = m.fixedPitch ? 9 : 0;
  return fm;
}

}  // namespace pm::gpi
