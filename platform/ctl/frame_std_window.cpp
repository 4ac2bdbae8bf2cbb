// WinCreateStdWindow and WinCalcFrameRect.
#include "ctl/frame_state.h"
#include "pm_frame.h"
#include "win/errors.h"

namespace {

// FCF_SHELLPOSITION: a place the shell would choose, stepped from the corner of the screen.
SWP ShellPosition() {
  const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  SWP swp{};
  swp.cx = screenX * 3 / 4;
  swp.cy = screenY * 3 / 4;
  swp.x = screenX / 16;
  swp.y = screenY - swp.cy - screenY / 16;
  return swp;
}

}  // namespace

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG styleClient, HMODULE hmod, ULONG idResources, PHWND phwndClient) {
  if (phwndClient) *phwndClient = 0;
  const ULONG flags = pflCreateFlags ? *pflCreateFlags : 0;
  FRAMECDATA data{sizeof(FRAMECDATA), flags, static_cast<USHORT>(hmod), static_cast<USHORT>(idResources)};
  const SWP place = (flags & FCF_SHELLPOSITION) ? ShellPosition() : SWP{};
  const HWND frame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle ? pszTitle : "", flStyle & ~WS_VISIBLE, place.x,
                                     place.y, place.cx, place.cy, 0, HWND_TOP, idResources, &data, nullptr);
  if (!frame) return 0;
  if (pszClientClass) {
    const HWND client = WinCreateWindow(frame, pszClientClass, "", styleClient | WS_VISIBLE, 0, 0, 0, 0, frame,
                                        HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (!client) {
      WinDestroyWindow(frame);
      return 0;
    }
    if (phwndClient) *phwndClient = client;
  }
  pm::ctl::FormatFrame(frame);
  if (flStyle & WS_VISIBLE) WinShowWindow(frame, TRUE);
  return frame;
}

BOOL WinCalcFrameRect(HWND hwndFrame, PRECTL prcl, BOOL fClient) {
  if (!prcl) return pm::win::Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  if (!WinIsWindow(0, hwndFrame)) return pm::win::Fail(PMERR_INVALID_HWND, FALSE);
  return WinSendMsg(hwndFrame, WM_CALCFRAMERECT, prcl, MPFROMSHORT(fClient ? TRUE : FALSE)) != nullptr;
}
