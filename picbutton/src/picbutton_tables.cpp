// The line types of the border and the pattern symbols of the image well, by the index the control
// data and the properties use.
#include <array>

#include "picbutton_internal.h"
#include "pm_gpi.h"

namespace {

// The position is the index kept in the control data, so reordering would change the look of
// existing controls. Index 1 is the solid line.
constexpr std::array<LONG, 9> kLineTypes{LINETYPE_INVISIBLE, LINETYPE_SOLID,      LINETYPE_ALTERNATE,
                                         LINETYPE_DOT,       LINETYPE_SHORTDASH,  LINETYPE_DASHDOT,
                                         LINETYPE_DOUBLEDOT, LINETYPE_LONGDASH,   LINETYPE_DASHDOUBLEDOT};

// Ordered by stored index like the line types; index 0 is the solid fill.
constexpr std::array<LONG, 19> kPatterns{
    PATSYM_SOLID,  PATSYM_NOSHADE, PATSYM_HALFTONE, PATSYM_HATCH,  PATSYM_DIAGHATCH, PATSYM_DENSE1, PATSYM_DENSE2,
    PATSYM_DENSE3, PATSYM_DENSE4,  PATSYM_DENSE5,   PATSYM_DENSE6, PATSYM_DENSE7,    PATSYM_DENSE8, PATSYM_VERT,
    PATSYM_HORIZ,  PATSYM_DIAG1,   PATSYM_DIAG2,    PATSYM_DIAG3,  PATSYM_DIAG4};

// Gives -1 for an index outside the table: with nine line types, 8 is the last good one and 9
// gives -1.
template <std::size_t N>
LONG At(const std::array<LONG, N>& table, SHORT index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : -1;
}

// The reverse of At. A value that is not in the table gives -1, which callers must test before
// storing the result.
template <std::size_t N>
SHORT IndexOf(const std::array<LONG, N>& table, LONG value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == value) return static_cast<SHORT>(i);
  }
  return -1;
}

}  // namespace

LONG PicButtonLineType(SHORT index) { return At(kLineTypes, index); }
LONG PicButtonPattern(SHORT index) { return At(kPatterns, index); }
SHORT PicButtonLineTypeIndex(LONG lineType) { return IndexOf(kLineTypes, lineType); }
SHORT PicButtonPatternIndex(LONG pattern) { return IndexOf(kPatterns, pattern); }
