// WinQuerySysValue: the screen size comes from the backend; the rest are fixed values of our look.
#include "win/errors.h"
#include "win/platform_state.h"

LONG WinQuerySysValue(HWND, LONG iSysValue) {
  pm::win::PlatformState* state = pm::win::Current();
  if (!state) return 0;
  const SIZEL screen = state->backend->ScreenSize();
  switch (iSysValue) {
    case SV_SWAPBUTTON: return FALSE;
    case SV_DBLCLKTIME: return 500;
    case SV_CXDBLCLK: return 4;
    case SV_CYDBLCLK: return 4;
    case SV_CXSIZEBORDER: return 4;
    case SV_CYSIZEBORDER: return 4;
    case SV_ALARM: return TRUE;
    case SV_CURSORRATE: return 530;
    case SV_FIRSTSCROLLRATE: return 200;
    case SV_SCROLLRATE: return 50;
    case SV_CXSCREEN: return screen.cx;
    case SV_CYSCREEN: return screen.cy;
    case SV_CXVSCROLL: return 16;
    case SV_CYHSCROLL: return 16;
    case SV_CYVSCROLLARROW: return 16;
    case SV_CXHSCROLLARROW: return 16;
    case SV_CXBORDER: return 1;
    case SV_CYBORDER: return 1;
    case SV_CXDLGFRAME: return 3;
    case SV_CYDLGFRAME: return 3;
    case SV_CYTITLEBAR: return 20;
    case SV_CYVSLIDER: return 16;
    case SV_CXHSLIDER: return 16;
    case SV_CXMINMAXBUTTON: return 20;
    case SV_CYMINMAXBUTTON: return 20;
    case SV_CYMENU: return 20;
    case SV_CXFULLSCREEN: return screen.cx;
    case SV_CYFULLSCREEN: return screen.cy - 20;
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
