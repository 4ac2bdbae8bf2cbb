// The default logical colour table and the one fixed scheme of system colours: grey dialog faces with
// white and dark grey bevels, dark blue active title bars, white entry fields and lists, grey highlight.
#include "base/colours.h"

#include <array>
#include <cstddef>

namespace pm::base {
namespace {

// One row of the scheme. Lookups go by position and never read `index`, which is there for the
// compile-time check below.
struct SysColor {
  LONG index;
  // Red in the high byte, then green and blue: 0x000080 is dark blue.
  uint32_t rgb;
};

// By index, SYSCLR_FIRST first.
constexpr std::array<SysColor, SYSCLR_CSYSCOLORS> kScheme{{
    {SYSCLR_SHADOWHILITEBGND, 0x808080},
    {SYSCLR_SHADOWHILITEFGND, 0xFFFFFF},
    {SYSCLR_SHADOWTEXT, 0x808080},
    {SYSCLR_ENTRYFIELD, 0xFFFFFF},
    {SYSCLR_MENUDISABLEDTEXT, 0x808080},
    {SYSCLR_MENUHILITE, 0xFFFFFF},
    {SYSCLR_MENUHILITEBGND, 0x808080},
    {SYSCLR_PAGEBACKGROUND, 0xFFFFFF},
    {SYSCLR_FIELDBACKGROUND, 0xCCCCCC},
    {SYSCLR_BUTTONLIGHT, 0xFFFFFF},
    {SYSCLR_BUTTONMIDDLE, 0xCCCCCC},
    {SYSCLR_BUTTONDARK, 0x808080},
    {SYSCLR_BUTTONDEFAULT, 0x000000},
    {SYSCLR_TITLEBOTTOM, 0x808080},
    {SYSCLR_SHADOW, 0x808080},
    {SYSCLR_ICONTEXT, 0xFFFFFF},
    {SYSCLR_DIALOGBACKGROUND, 0xCCCCCC},
    {SYSCLR_HILITEFOREGROUND, 0xFFFFFF},
    {SYSCLR_HILITEBACKGROUND, 0x808080},
    {SYSCLR_INACTIVETITLETEXTBGND, 0xCCCCCC},
    {SYSCLR_ACTIVETITLETEXTBGND, 0x000080},
    {SYSCLR_INACTIVETITLETEXT, 0x808080},
    {SYSCLR_ACTIVETITLETEXT, 0xFFFFFF},
    {SYSCLR_OUTPUTTEXT, 0x000000},
    {SYSCLR_WINDOWSTATICTEXT, 0x000080},
    {SYSCLR_SCROLLBAR, 0xEEEEEE},
    {SYSCLR_BACKGROUND, 0x008080},
    {SYSCLR_ACTIVETITLE, 0x000080},
    {SYSCLR_INACTIVETITLE, 0xCCCCCC},
    {SYSCLR_MENU, 0xCCCCCC},
    {SYSCLR_WINDOW, 0xFFFFFF},
    {SYSCLR_WINDOWFRAME, 0x000000},
    {SYSCLR_MENUTEXT, 0x000000},
    {SYSCLR_WINDOWTEXT, 0x000000},
    {SYSCLR_TITLETEXT, 0xFFFFFF},
    {SYSCLR_ACTIVEBORDER, 0xCCCCCC},
    {SYSCLR_INACTIVEBORDER, 0xCCCCCC},
    {SYSCLR_APPWORKSPACE, 0xFFFFCC},
    {SYSCLR_HELPBACKGROUND, 0xFFFFFF},
    {SYSCLR_HELPTEXT, 0x000080},
    {SYSCLR_HELPHILITE, 0x008080},
}};

// Stops the build if a row is swapped or left out in the middle, since every colour after it would
// then be found under the wrong index.
static_assert([] {
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (kScheme[i].index != SYSCLR_FIRST + static_cast<LONG>(i)) return false;
  return true;
}());

}  // namespace

// The position in the table is the CLR_ index: entry 0 is white, entry 7 black and entry 15 pale
// grey. It is built on the first call and the same table is returned each time, so a caller that
// wants to change entries has to work on its own copy.
const std::vector<uint32_t>& DefaultColourTable() {
  static const std::vector<uint32_t> table{
      0xFFFFFF,  // CLR_BACKGROUND
      0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00,
      0x000000,  // CLR_NEUTRAL
      0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000,
      0xCCCCCC,  // CLR_PALEGRAY
  };
  return table;
}

// Both ends of the range count as system colours.
bool IsSysColour(LONG index) { return index >= SYSCLR_FIRST && index <= SYSCLR_LAST; }

// The distance from SYSCLR_FIRST is the row, so SYSCLR_SHADOWTEXT, the third, is row 2. Any other
// index gives 0, which is also the value of real black entries such as SYSCLR_WINDOWTEXT; ask
// IsSysColour first to tell them apart.
uint32_t SysColourRgb(LONG index) {
  return IsSysColour(index) ? kScheme[static_cast<size_t>(index - SYSCLR_FIRST)].rgb : 0;
}

}  // namespace pm::base
