// The WC_FRAME window procedure: frame controls and their layout, the border, system commands,
// accelerators, and the messages a frame hands on to its client.
#include <cstddef>

#include "ctl/accel_tables.h"
#include "ctl/control_procedures.h"
#include "ctl/frame_controls.h"
#include "ctl/frame_layout.h"
#include "ctl/frame_paint.h"
#include "ctl/frame_state.h"
#include "ctl/frame_track.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_pointer.h"
#include "win/top_levels.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

constexpr ULONG kFrameControlIds[] = {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU, FID_CLIENT};

// Frame styles that follow from the creation flags.
ULONG StyleForFlags(ULONG flags) {
  ULONG style = 0;
  if (flags & FCF_DLGBORDER) style |= FS_DLGBORDER;
  if (flags & FCF_SIZEBORDER) style |= FS_SIZEBORDER;
  if (flags & FCF_BORDER) style |= FS_BORDER;
  return style;
}

ULONG CreateFlagsOf(MPARAM controlData) {
  const auto* data = static_cast<const FRAMECDATA*>(PVOIDFROMMP(controlData));
  if (!data || data->cb < offsetof(FRAMECDATA, flCreateFlags) + sizeof(ULONG)) return 0;
  return data->flCreateFlags;
}

void OnCreate(HWND frame, MPARAM mp1, MPARAM mp2) {
  auto* state = new FrameState;
  WinSetWindowPtr(frame, kFrameStateWord, state);
  state->createFlags = CreateFlagsOf(mp1);
  win::SetFrameCommands(frame, state->createFlags & FCF_MINBUTTON);
  WinSetWindowULong(frame, QWL_STYLE, WinQueryWindowULong(frame, QWL_STYLE) | StyleForFlags(state->createFlags));
  const auto* data = static_cast<const FRAMECDATA*>(PVOIDFROMMP(mp1));
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  const bool hasIds = data && data->cb >= sizeof(FRAMECDATA);
  CreateFrameControls(frame, *state, create ? create->pszText : nullptr, hasIds ? data->hmodResources : 0,
                      hasIds ? data->idResources : 0);
  FormatFrame(frame);
}

void OnDestroy(HWND frame, FrameState* state) {
  WinSetWindowPtr(frame, kFrameStateWord, nullptr);
  if (state && state->ownsAccelTable) WinDestroyAccelTable(state->accelTable);
  if (state && state->ownsIcon) WinDestroyPointer(state->icon);
  delete state;
}

MRESULT OnFormatFrame(HWND frame, SWP* swps, RECTL* clientRect) {
  RECTL bounds{};
  WinQueryWindowRect(frame, &bounds);
  const FrameLayout layout = LayOutFrame(frame, bounds.xRight, bounds.yTop);
  const RECTL* rects[] = {&layout.sysMenu, &layout.titleBar, &layout.minMax, &layout.menu, &layout.client};
  if (clientRect) *clientRect = layout.client;
  ULONG count = 0;
  for (size_t i = 0; i < std::size(kFrameControlIds); ++i) {
    const HWND control = WinWindowFromID(frame, kFrameControlIds[i]);
    if (!control || !swps) continue;
    const RECTL& r = *rects[i];
    swps[count++] =
        SWP{SWP_MOVE | SWP_SIZE, r.yTop - r.yBottom, r.xRight - r.xLeft, r.yBottom, r.xLeft, 0, control, 0, 0};
  }
  return MRFROMLONG(count);
}

MRESULT OnCalcFrameRect(HWND frame, RECTL* rect, bool fromFrame) {
  if (!rect) return MRFROMLONG(FALSE);
  const RECTL insets = FrameInsets(frame);
  const LONG sign = fromFrame ? 1 : -1;
  rect->xLeft += sign * insets.xLeft;
  rect->yBottom += sign * insets.yBottom;
  rect->xRight -= sign * insets.xRight;
  rect->yTop -= sign * insets.yTop;
  return MRFROMLONG(rect->xLeft < rect->xRight && rect->yBottom < rect->yTop);
}

// A frame is minimized or maximized only when it has the button for it.
bool HasButtonFor(const FrameState& state, USHORT command) {
  return state.createFlags & (command == SC_MINIMIZE ? FCF_MINBUTTON : FCF_MAXBUTTON);
}

MRESULT OnSysCommand(HWND frame, const FrameState& state, MPARAM mp1, MPARAM mp2) {
  switch (SHORT1FROMMP(mp1)) {
    case SC_CLOSE: {
      const HWND client = WinWindowFromID(frame, FID_CLIENT);
      WinPostMsg(client ? client : frame, WM_CLOSE, MPVOID, MPVOID);
      return nullptr;
    }
    case SC_MINIMIZE:
      if (HasButtonFor(state, SC_MINIMIZE)) WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MINIMIZE);
      return nullptr;
    case SC_MAXIMIZE:
      if (HasButtonFor(state, SC_MAXIMIZE)) WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
      return nullptr;
    case SC_RESTORE: WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_RESTORE); return nullptr;
    case SC_MOVE:
      if (!(WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED))
        WinSendMsg(frame, WM_TRACKFRAME, MPFROMSHORT(TF_MOVE), MPVOID);
      return nullptr;
    case SC_SIZE:
      // No edge yet: the first cursor key chooses it.
      if (FrameCanSize(frame)) WinSendMsg(frame, WM_TRACKFRAME, MPFROMSHORT(0), MPVOID);
      return nullptr;
    case SC_APPMENU:
      if (const HWND menu = WinWindowFromID(frame, FID_MENU))
        WinSendMsg(menu, MM_STARTMENUMODE, MPFROMSHORT(FALSE), MPVOID);
      return nullptr;
    case SC_SYSMENU:
      if (const HWND menu = WinWindowFromID(frame, FID_SYSMENU))
        WinSendMsg(menu, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPVOID);
      return nullptr;
    default: return WinDefWindowProc(frame, WM_SYSCOMMAND, mp1, mp2);
  }
}

bool OnTranslateAccel(HWND frame, const FrameState& state, QMSG* qmsg) {
  if (!qmsg) return false;
  if (const AccelTableRecord* table = FindAccelTable(state.accelTable);
      table && TranslateWithTable(frame, table->entries, *qmsg))
    return true;
  return TranslateWithTable(frame, SystemAccelerators(), *qmsg);
}

// Alt with a letter opens the action-bar item of that mnemonic, in the frame that has the focus only:
// a key passed on from another window (an owned dialog) never reaches this frame's menu.
bool OnChar(HWND frame, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & KC_KEYUP) || !(flags & KC_ALT) || !(flags & KC_CHAR)) return false;
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (!focus || !WinIsChild(focus, frame)) return false;
  const HWND menu = WinWindowFromID(frame, FID_MENU);
  return menu && WinSendMsg(menu, WM_CHAR, mp1, mp2);
}

void OnActivate(HWND frame, FrameState& state, bool active) {
  state.active = active;
  if (const HWND title = WinWindowFromID(frame, FID_TITLEBAR))
    WinSendMsg(title, TBM_SETHILITE, MPFROMSHORT(active), MPVOID);
  InvalidateFrameBorder(frame);
}

// The system menu offers what the frame's state allows.
void UpdateSystemMenu(HWND frame, const FrameState& state) {
  const HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  if (!sysMenu) return;
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  const bool minimized = style & WS_MINIMIZED, maximized = style & WS_MAXIMIZED;
  const auto enable = [sysMenu](USHORT id, bool enabled) {
    WinSendMsg(sysMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
  };
  enable(SC_RESTORE, minimized || maximized);
  enable(SC_MINIMIZE, !minimized && HasButtonFor(state, SC_MINIMIZE));
  enable(SC_MAXIMIZE, !maximized && HasButtonFor(state, SC_MAXIMIZE));
  enable(SC_MOVE, !maximized);
  enable(SC_SIZE, FrameCanSize(frame));
}

void CopyTextToTitleBar(HWND frame) {
  const HWND title = WinWindowFromID(frame, FID_TITLEBAR);
  if (!title) return;
  char text[256];
  WinQueryWindowText(frame, sizeof text, text);
  WinSetWindowText(title, text);
}

}  // namespace

FrameState* FrameStateOf(HWND frame) { return static_cast<FrameState*>(WinQueryWindowPtr(frame, kFrameStateWord)); }

void FormatFrame(HWND frame) {
  SWP swps[std::size(kFrameControlIds)] = {};
  const ULONG count = LONGFROMMR(WinSendMsg(frame, WM_FORMATFRAME, swps, MPVOID));
  for (ULONG i = 0; i < count && i < std::size(swps); ++i)
    WinSetWindowPos(swps[i].hwnd, swps[i].hwndInsertBehind, swps[i].x, swps[i].y, swps[i].cx, swps[i].cy, swps[i].fl);
}

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    const MRESULT answer = win::TextWindowProc(hwnd, msg, mp1, mp2);
    OnCreate(hwnd, mp1, mp2);
    return answer;
  }
  FrameState* state = FrameStateOf(hwnd);
  if (!state) return win::TextWindowProc(hwnd, msg, mp1, mp2);
  const HWND client = WinWindowFromID(hwnd, FID_CLIENT);
  switch (msg) {
    case WM_DESTROY: OnDestroy(hwnd, state); break;
    case WM_PAINT: PaintFrame(hwnd, state->active); return nullptr;
    case WM_WINDOWPOSCHANGED: {
      const MRESULT answer = win::TextWindowProc(hwnd, msg, mp1, mp2);
      const auto* swp = static_cast<const SWP*>(PVOIDFROMMP(mp1));
      if (swp && (swp->fl & SWP_SIZE)) FormatFrame(hwnd);
      return answer;
    }
    case WM_SETWINDOWPARAMS: {
      const MRESULT answer = win::TextWindowProc(hwnd, msg, mp1, mp2);
      CopyTextToTitleBar(hwnd);
      return answer;
    }
    case WM_FORMATFRAME:
      return OnFormatFrame(hwnd, static_cast<SWP*>(PVOIDFROMMP(mp1)), static_cast<RECTL*>(PVOIDFROMMP(mp2)));
    case WM_QUERYFRAMECTLCOUNT: return OnFormatFrame(hwnd, nullptr, nullptr);
    case WM_UPDATEFRAME:
      FormatFrame(hwnd);
      WinInvalidateRect(hwnd, nullptr, TRUE);
      return MRFROMLONG(TRUE);
    case WM_CALCFRAMERECT: return OnCalcFrameRect(hwnd, static_cast<RECTL*>(PVOIDFROMMP(mp1)), SHORT1FROMMP(mp2) != 0);
    case WM_SETICON:
      if (state->ownsIcon && state->icon != LONGFROMMP(mp1)) state->ownsIcon = false;
      state->icon = LONGFROMMP(mp1);
      win::TopLevelsChanged();  // the desktop shows it in the task bar
      if (const HWND sysMenu = WinWindowFromID(hwnd, FID_SYSMENU)) WinInvalidateRect(sysMenu, nullptr, FALSE);
      return MRFROMLONG(TRUE);
    case WM_QUERYICON: return MRFROMLONG(state->icon);
    case WM_SETACCELTABLE:
      if (state->ownsAccelTable && state->accelTable != LONGFROMMP(mp1)) state->ownsAccelTable = false;
      state->accelTable = LONGFROMMP(mp1);
      return MRFROMLONG(TRUE);
    case WM_QUERYACCELTABLE: return MRFROMLONG(state->accelTable);
    case WM_TRANSLATEACCEL: return MRFROMLONG(OnTranslateAccel(hwnd, *state, static_cast<QMSG*>(PVOIDFROMMP(mp1))));
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, *state, mp1, mp2);
    case WM_QUERYTRACKINFO:
      return MRFROMLONG(QueryFrameTrackInfo(hwnd, SHORT1FROMMP(mp1), static_cast<TRACKINFO*>(PVOIDFROMMP(mp2))));
    case WM_TRACKFRAME: return MRFROMLONG(TrackFrame(hwnd, SHORT1FROMMP(mp1)));
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      // A press on the size border drags the edges under it.
      if (const ULONG edges = SizeBorderEdgesAt(hwnd, {SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)})) {
        WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(edges), MPVOID);
        return MRFROMLONG(TRUE);
      }
      break;
    case WM_ACTIVATE: OnActivate(hwnd, *state, SHORT1FROMMP(mp1) != 0); break;
    case WM_SETFOCUS:
      // A frame that gets the focus hands it to its client, which takes the keys.
      if (SHORT1FROMMP(mp2) && client && WinQueryFocus(HWND_DESKTOP) == hwnd) WinSetFocus(HWND_DESKTOP, client);
      break;
    case WM_CHAR:
      if (OnChar(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
      break;
    case WM_CLOSE:
      if (client) {
        WinPostMsg(client, WM_CLOSE, MPVOID, MPVOID);
        return nullptr;
      }
      break;
    case WM_INITMENU:
      if (SHORT1FROMMP(mp1) == SC_SYSMENU) UpdateSystemMenu(hwnd, *state);
      [[fallthrough]];
    case WM_COMMAND:
    case WM_HELP:
    case WM_MENUSELECT:
    case WM_MENUEND:
      // Commands and menu notifications are the client's business.
      if (client) return WinSendMsg(client, msg, mp1, mp2);
      break;
    default:
      // The application's own messages are its client's business too.
      if (msg >= WM_USER && client) return WinSendMsg(client, msg, mp1, mp2);
      break;
  }
  return win::TextWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::ctl
