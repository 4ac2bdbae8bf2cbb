// The rectangle tracking loop: the pointer and the cursor keys move the tracked edges, Enter or
// button 1 going up accepts, Esc cancels. It runs in the window manager's modal loop; a message
// filter takes the keyboard and the pointer for as long as it runs.
#include <algorithm>

#include "ctl/frame_track.h"
#include "ctl/menu_tracking.h"
#include "win/modal_loop.h"
#include "win/platform_state.h"

namespace pm::ctl {
namespace {

struct TrackSession {
  TRACKINFO* info = nullptr;
  const std::function<void(const RECTL&)>* follow = nullptr;
  RECTL start{};             // where the rectangle was when the tracking began
  RECTL base{};              // the rectangle the pointer's offset applies to
  RECTL current{};           // the tracked rectangle now
  POINTL grab{};             // the pointer position on the desktop that goes with `base`
  bool chooseEdges = false;  // no edge was given
  bool done = false;
  bool accepted = false;
};

TrackSession* g_track = nullptr;

POINTL PointerOnDesktop() {
  POINTL point{};
  WinQueryPointerPos(HWND_DESKTOP, &point);
  return point;
}

// Sizing from the keyboard starts with no edge: the first movement along each axis chooses the
// edge it heads for.
void ChooseEdges(ULONG& fs, LONG dx, LONG dy) {
  if (!(fs & (TF_LEFT | TF_RIGHT)) && dx != 0) fs |= dx < 0 ? TF_LEFT : TF_RIGHT;
  if (!(fs & (TF_TOP | TF_BOTTOM)) && dy != 0) fs |= dy < 0 ? TF_BOTTOM : TF_TOP;
}

// Keeps the span low..high within the size limits by moving the edge that is tracked. A span whose
// two edges move keeps its size.
void LimitSpan(LONG& low, LONG& high, bool lowMoves, bool highMoves, LONG least, LONG most) {
  if (lowMoves == highMoves) return;
  const LONG span = std::clamp(high - low, least, std::max(least, most));
  if (lowMoves)
    low = high - span;
  else
    high = low + span;
}

// Keeps the span inside least..most: a moving span is shifted back, a tracked edge stops there.
void KeepSpanInside(LONG& low, LONG& high, bool lowMoves, bool highMoves, LONG least, LONG most) {
  if (lowMoves && highMoves) {
    const LONG shift = low < least ? least - low : high > most ? most - high : 0;
    low += shift;
    high += shift;
    return;
  }
  if (lowMoves) low = std::max(low, least);
  if (highMoves) high = std::min(high, most);
}

RECTL Offset(const TRACKINFO& info, RECTL r, LONG dx, LONG dy) {
  const ULONG fs = info.fs;
  if (fs & TF_LEFT) r.xLeft += dx;
  if (fs & TF_RIGHT) r.xRight += dx;
  if (fs & TF_BOTTOM) r.yBottom += dy;
  if (fs & TF_TOP) r.yTop += dy;
  LimitSpan(r.xLeft, r.xRight, fs & TF_LEFT, fs & TF_RIGHT, info.ptlMinTrackSize.x, info.ptlMaxTrackSize.x);
  LimitSpan(r.yBottom, r.yTop, fs & TF_BOTTOM, fs & TF_TOP, info.ptlMinTrackSize.y, info.ptlMaxTrackSize.y);
  if (fs & TF_ALLINBOUNDARY) {
    const RECTL& b = info.rclBoundary;
    KeepSpanInside(r.xLeft, r.xRight, fs & TF_LEFT, fs & TF_RIGHT, b.xLeft, b.xRight);
    KeepSpanInside(r.yBottom, r.yTop, fs & TF_BOTTOM, fs & TF_TOP, b.yBottom, b.yTop);
  }
  return r;
}

void MoveBy(TrackSession& s, LONG dx, LONG dy) {
  if (s.chooseEdges) ChooseEdges(s.info->fs, dx, dy);
  const RECTL next = Offset(*s.info, s.base, dx, dy);
  if (next.xLeft == s.current.xLeft && next.yBottom == s.current.yBottom && next.xRight == s.current.xRight &&
      next.yTop == s.current.yTop)
    return;
  s.current = next;
  (*s.follow)(next);
}

// The pointer's offset from where it was grabbed applies to the base rectangle, so that an edge held
// back by a limit follows the pointer again only once the pointer is back where the edge is.
void OnPointer(TrackSession& s) {
  const POINTL now = PointerOnDesktop();
  MoveBy(s, now.x - s.grab.x, now.y - s.grab.y);
}

void Finish(TrackSession& s, bool accepted) {
  s.done = true;
  s.accepted = accepted;
}

void OnKey(TrackSession& s, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return;
  LONG dx = 0, dy = 0;
  switch (SHORT2FROMMP(mp2)) {
    case VK_LEFT: dx = -s.info->cxKeyboard; break;
    case VK_RIGHT: dx = s.info->cxKeyboard; break;
    case VK_DOWN: dy = -s.info->cyKeyboard; break;
    case VK_UP: dy = s.info->cyKeyboard; break;
    case VK_NEWLINE:
    case VK_ENTER: Finish(s, true); return;
    case VK_ESC: Finish(s, false); return;
    default: return;
  }
  // A key steps from where the rectangle is; the pointer takes over from where the key left it.
  s.base = s.current;
  MoveBy(s, dx, dy);
  s.base = s.current;
  s.grab = PointerOnDesktop();
}

BOOL TrackFilter(HAB, PQMSG qmsg, ULONG filterCode) {
  if (!g_track || filterCode != MSGF_TRACK) return FALSE;
  if (qmsg->msg == WM_CHAR) {
    OnKey(*g_track, qmsg->mp1, qmsg->mp2);
    return TRUE;
  }
  if (qmsg->msg < WM_MOUSEFIRST || qmsg->msg > WM_MOUSELAST) return FALSE;
  if (qmsg->msg == WM_MOUSEMOVE || qmsg->msg == WM_BUTTON1UP) OnPointer(*g_track);
  if (qmsg->msg == WM_BUTTON1UP) Finish(*g_track, true);
  return TRUE;
}

}  // namespace

bool TrackRectangle(HWND window, TRACKINFO& info, const std::function<void(const RECTL&)>& follow) {
  win::PlatformState* platform = win::Current();
  if (!platform || !platform->queue || g_track || MenuSessionRunning()) return false;
  TrackSession session;
  session.info = &info;
  session.follow = &follow;
  session.start = session.base = session.current = info.rclTrack;
  session.grab = PointerOnDesktop();
  session.chooseEdges = !(info.fs & TF_MOVE);
  const HAB hab = platform->anchorBlock;
  const HWND previousCapture = WinQueryCapture(HWND_DESKTOP);
  const bool capture = window != HWND_DESKTOP && WinSetCapture(HWND_DESKTOP, window);
  WinSetHook(hab, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&TrackFilter), 0);
  g_track = &session;
  win::RunModalLoop(window, MSGF_TRACK, [&session] { return session.done; });
  g_track = nullptr;
  if (win::Current()) {
    WinReleaseHook(hab, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&TrackFilter), 0);
    if (capture && WinQueryCapture(HWND_DESKTOP) == window)
      WinSetCapture(HWND_DESKTOP, WinIsWindow(hab, previousCapture) ? previousCapture : 0);
  }
  info.rclTrack = session.accepted ? session.current : session.start;
  return session.accepted;
}

}  // namespace pm::ctl

BOOL WinTrackRect(HWND hwnd, HPS, PTRACKINFO pti) {
  if (!pti) return FALSE;
  return pm::ctl::TrackRectangle(hwnd ? hwnd : HWND_DESKTOP, *pti, [](const RECTL&) {}) ? TRUE : FALSE;
}
