// The system colours and WinQuerySysColor. One fixed scheme: grey dialog faces with white and dark
// grey bevels, dark blue active title bars, white entry fields and lists, grey highlight.
#include <array>

#include "gpi/color_table.h"
#include "win/errors.h"
#include "win/window_access.h"

namespace pm::gpi {
namespace {

struct SysColor {
  LONG index;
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

static_assert([] {
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (kScheme[i].index != SYSCLR_FIRST + static_cast<LONG>(i)) return false;
  return true;
}());

}  // namespace

bool IsSysColor(LONG index) { return index >= SYSCLR_FIRST && index <= SYSCLR_LAST; }

uint32_t SysColorRgb(LONG index) {
  return IsSysColor(index) ? kScheme[static_cast<size_t>(index - SYSCLR_FIRST)].rgb : 0;
}

}  // namespace pm::gpi

LONG WinQuerySysColor(HWND hwndDesktop, LONG clr, LONG) {
  using namespace pm;
  if (hwndDesktop != HWND_DESKTOP && !win::IsRootWindow(win::Resolve(hwndDesktop)))
    return win::Fail<LONG>(PMERR_INVALID_HWND, 0);
  if (!gpi::IsSysColor(clr)) return win::Fail<LONG>(PMERR_INVALID_SYSCOLOR, 0);
  return static_cast<LONG>(gpi::SysColorRgb(clr));
}
