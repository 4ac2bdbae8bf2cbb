// WinQuerySysValue: the screen size comes from the backend; the rest are values of our look, in pixels
// of a 96 dpi screen, grown with the screen's font resolution so that title bars, menus, borders and
// scroll bars keep their size beside the text.
#include "win/errors.h"
#include "win/platform_state.h"

LONG WinQuerySysValue(HWND, LONG iSysValue) {
  pm::win::PlatformState* state = pm::win::Current();
  if (!state) return 0;
  const SIZEL screen = state->backend->ScreenSize();
  const LONG resolution = state->backend->FontResolution();
  const auto scaled = [resolution](LONG pels) { return resolution > 96 ? (pels * resolution + 48) / 96 : pels; };
  switch (iSysValue) {
    case SV_SWAPBUTTON: return FALSE;
    case SV_DBLCLKTIME: return 500;
    case SV_CXDBLCLK: return 4;
    case SV_CYDBLCLK: return 4;
    case SV_CXSIZEBORDER: return scaled(4);
    case SV_CYSIZEBORDER: return scaled(4);
    case SV_ALARM: return TRUE;
    case SV_CURSORRATE: return 530;
    case SV_FIRSTSCROLLRATE: return 200;
    case SV_SCROLLRATE: return 50;
    case SV_CXSCREEN: return screen.cx;
    case SV_CYSCREEN: return screen.cy;
    case SV_CXVSCROLL: return scaled(16);
    case SV_CYHSCROLL: return scaled(16);
    case SV_CYVSCROLLARROW: return scaled(16);
    case SV_CXHSCROLLARROW: return scaled(16);
    case SV_CXBORDER: return scaled(1);
    case SV_CYBORDER: return scaled(1);
    case SV_CXDLGFRAME: return scaled(3);
    case SV_CYDLGFRAME: return scaled(3);
    case SV_CYTITLEBAR: return scaled(20);
    case SV_CYVSLIDER: return scaled(16);
    case SV_CXHSLIDER: return scaled(16);
    case SV_CXMINMAXBUTTON: return scaled(20);
    case SV_CYMINMAXBUTTON: return scaled(20);
    case SV_CYMENU: return scaled(20);
    case SV_CXFULLSCREEN: return screen.cx;
    case SV_CYFULLSCREEN: return screen.cy - scaled(20);
    case SV_CXICON: return 32;
    case SV_CYICON: return 32;
    case SV_CXPOINTER: return 32;
    case SV_CYPOINTER: return 32;
    case SV_CMOUSEBUTTONS: return 3;
    case SV_CTIMERS: return 64;
    case SV_MOUSEPRESENT: return TRUE;
    default: return pm::win::Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  }
}
