#include "ctl/menu_tracking.h"

#include <optional>
#include <vector>

#include "win/modal_loop.h"
#include "win/platform_state.h"
#include "win/top_levels.h"

namespace pm::ctl {

struct MenuSession {
  HWND root = 0;
  HWND owner = 0;
  std::vector<HWND> chain;  // the root, then each open pull-down
  bool done = false;
  HWND chosenMenu = 0;
  int chosenIndex = -1;
  bool chosenByMouse = false;
  bool buttonDown = false;
};

namespace {

// Menu mode belongs to the running platform: its session is kept in the platform's state.
MenuSession* RunningSession() {
  const win::PlatformState* platform = win::Current();
  return platform ? platform->menuSession : nullptr;
}
// Only while menu mode runs.
MenuSession& Session() { return *RunningSession(); }

USHORT IdOf(HWND menu) { return WinQueryWindowUShort(menu, QWS_ID); }

void Select(size_t level, int index) {
  const HWND menu = Session().chain[level];
  MenuState* state = MenuStateOf(menu);
  if (!state || state->selected == index) return;
  state->selected = index;
  WinInvalidateRect(menu, nullptr, FALSE);
  if (index >= 0)
    WinSendMsg(Session().owner, WM_MENUSELECT, MPFROM2SHORT(state->entries[index].item.id, FALSE), MPFROMHWND(menu));
}

// Closes the pull-downs above `level`, innermost first.
void CloseAbove(size_t level) {
  while (Session().chain.size() > level + 1) {
    const HWND menu = Session().chain.back();
    Session().chain.pop_back();
    if (MenuState* state = MenuStateOf(menu)) state->selected = -1;
    WinShowWindow(menu, FALSE);
    WinSendMsg(Session().owner, WM_MENUEND, MPFROMSHORT(IdOf(menu)), MPFROMHWND(menu));
  }
}

int NextSelectable(const MenuState& state, int from, int step) {
  const int count = static_cast<int>(state.entries.size());
  for (int i = 1; i <= count; ++i) {
    const int index = ((from + step * i) % count + count) % count;
    if (IsSelectable(state.entries[index])) return index;
  }
  return -1;
}

// Opens the pull-down of the highlighted item of chain[level]: below an action-bar item, to the
// right of a pull-down item.
void OpenSubmenu(size_t level, bool selectFirst) {
  CloseAbove(level);
  const HWND parent = Session().chain[level];
  const MenuState* state = MenuStateOf(parent);
  if (!state || state->selected < 0) return;
  const HWND submenu = state->entries[state->selected].item.hwndSubMenu;
  MenuState* subState = MenuStateOf(submenu);
  if (!subState) return;
  WinSendMsg(Session().owner, WM_INITMENU, MPFROMSHORT(IdOf(submenu)), MPFROMHWND(submenu));
  const RECTL item = MenuItemRects(parent, *state)[state->selected];
  POINTL corner = IsMenuRow(parent) ? POINTL{item.xLeft, item.yBottom} : POINTL{item.xRight, item.yTop};
  WinMapWindowPoints(parent, HWND_DESKTOP, &corner, 1);
  const SIZEL size = PullDownSize(submenu, *subState);
  subState->selected = -1;
  WinSetWindowPos(submenu, HWND_TOP, corner.x, corner.y - size.cy, size.cx, size.cy,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER);
  Session().chain.push_back(submenu);
  if (selectFirst) Select(level + 1, NextSelectable(*subState, -1, 1));
}

// Highlights item `index` of chain[level]; an item with a pull-down opens it, another is chosen.
void Choose(size_t level, int index, bool byMouse) {
  const HWND menu = Session().chain[level];
  const MenuState* state = MenuStateOf(menu);
  if (!state || index < 0) return;
  const MenuEntry& entry = state->entries[index];
  Select(level, index);
  if (entry.item.afAttribute & MIA_DISABLED) return;
  if (entry.item.hwndSubMenu) {
    OpenSubmenu(level, !byMouse);
    return;
  }
  Session().chosenMenu = menu;
  Session().chosenIndex = index;
  Session().chosenByMouse = byMouse;
  Session().done = true;
}

struct Hit {
  size_t level;
  int index;  // -1: inside the menu but on no item
};

// The innermost open menu under a point of the root's window coordinates.
std::optional<Hit> HitTest(POINTL point) {
  for (size_t level = Session().chain.size(); level-- > 0;) {
    const HWND menu = Session().chain[level];
    POINTL local = point;
    WinMapWindowPoints(Session().root, menu, &local, 1);
    RECTL bounds{};
    WinQueryWindowRect(menu, &bounds);
    if (local.x < bounds.xLeft || local.x >= bounds.xRight || local.y < bounds.yBottom || local.y >= bounds.yTop)
      continue;
    return Hit{level, MenuItemAt(menu, *MenuStateOf(menu), local)};
  }
  return std::nullopt;
}

void OnMouse(ULONG msg, MPARAM mp1) {
  const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  const std::optional<Hit> hit = HitTest(point);
  if (msg == WM_BUTTON1DOWN) Session().buttonDown = true;
  if (msg == WM_BUTTON1UP) Session().buttonDown = false;
  const bool buttonDown = Session().buttonDown;
  switch (msg) {
    case WM_MOUSEMOVE: {
      // The highlight follows the pointer while a button is down or a pull-down is open.
      if (!hit || hit->index < 0 || (!buttonDown && Session().chain.size() < 2)) return;
      const MenuState* state = MenuStateOf(Session().chain[hit->level]);
      if (state->selected == hit->index || !IsSelectable(state->entries[hit->index])) return;
      const bool reopen = Session().chain.size() > hit->level + 1;
      CloseAbove(hit->level);
      Select(hit->level, hit->index);
      if (reopen && state->entries[hit->index].item.hwndSubMenu) OpenSubmenu(hit->level, false);
      return;
    }
    case WM_BUTTON1DOWN:
      if (!hit) {
        Session().done = true;  // a click outside every menu leaves menu mode
        return;
      }
      if (hit->index < 0) return;
      if (MenuStateOf(Session().chain[hit->level])->entries[hit->index].item.hwndSubMenu)
        Choose(hit->level, hit->index, true);
      else
        Select(hit->level, hit->index);
      return;
    case WM_BUTTON1UP: {
      if (!hit || hit->index < 0) return;
      const MenuEntry& entry = MenuStateOf(Session().chain[hit->level])->entries[hit->index];
      if (!entry.item.hwndSubMenu && IsSelectable(entry)) Choose(hit->level, hit->index, true);
      return;
    }
    default: return;
  }
}

// The first click of a double click on a minimized frame's icon (its system menu button) opened the
// system menu; the second restores the frame instead.
bool OnIconDoubleClick(MPARAM mp1) {
  const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  const std::optional<Hit> hit = HitTest(point);
  const bool onButton = hit && hit->level == 0 && (WinQueryWindowULong(Session().root, QWL_STYLE) & MS_TITLEBUTTON);
  if (!onButton || !win::MinimizedToOwnIcon(Session().owner)) return false;
  Session().done = true;
  WinPostMsg(Session().owner, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
  return true;
}

void OnKey(MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  const USHORT virtualKey = (flags & KC_VIRTUALKEY) ? SHORT2FROMMP(mp2) : 0;
  if (flags & KC_KEYUP) {
    if (virtualKey == VK_ALT && (flags & KC_LONEKEY)) Session().done = true;
    return;
  }
  const size_t inner = Session().chain.size() - 1;
  const HWND menu = Session().chain[inner];
  const MenuState& state = *MenuStateOf(menu);
  const bool barRoot = IsMenuRow(Session().root);
  switch (virtualKey) {
    case VK_ESC:
      // Esc closes the innermost pull-down; an action bar stays in menu mode with its item
      // highlighted, but a title button (the system menu) has nothing to stay in: the mode ends.
      if (inner > 1 || (inner == 1 && !(WinQueryWindowULong(Session().root, QWL_STYLE) & MS_TITLEBUTTON)))
        CloseAbove(inner - 1);
      else
        Session().done = true;
      return;
    case VK_F10: Session().done = true; return;
    case VK_LEFT:
    case VK_RIGHT: {
      const int step = virtualKey == VK_RIGHT ? 1 : -1;
      if (inner > 1 && !IsMenuRow(menu) && step < 0) {
        CloseAbove(inner - 1);  // back out of a cascade
        return;
      }
      if (!barRoot) return;
      const bool wasOpen = inner > 0;
      CloseAbove(0);
      const MenuState& bar = *MenuStateOf(Session().root);
      Select(0, NextSelectable(bar, bar.selected, step));
      if (wasOpen) OpenSubmenu(0, true);
      return;
    }
    case VK_UP:
    case VK_DOWN:
      if (IsMenuRow(menu)) {
        if (virtualKey == VK_DOWN) OpenSubmenu(inner, true);
        return;
      }
      Select(inner, NextSelectable(state, state.selected, virtualKey == VK_DOWN ? 1 : -1));
      return;
    case VK_ENTER:
    case VK_NEWLINE: Choose(inner, state.selected, false); return;
    default: break;
  }
  if ((flags & KC_CHAR) && !(flags & KC_CTRL)) {
    const int index = FindMnemonic(state, static_cast<char>(SHORT1FROMMP(mp2)));
    if (index >= 0) Choose(inner, index, false);
  }
}

// The session's message filter: keys (to whichever window) and the captured mouse are the menu's.
BOOL SessionFilter(HAB, PQMSG qmsg, ULONG filterCode) {
  if (!RunningSession() || filterCode != MSGF_MENU) return FALSE;
  if (qmsg->msg == WM_CHAR) {
    OnKey(qmsg->mp1, qmsg->mp2);
    return TRUE;
  }
  if (qmsg->msg == WM_BUTTON1DBLCLK && qmsg->hwnd == Session().root && OnIconDoubleClick(qmsg->mp1)) return TRUE;
  const bool mouse = qmsg->msg == WM_MOUSEMOVE || qmsg->msg == WM_BUTTON1DOWN || qmsg->msg == WM_BUTTON1UP;
  if (mouse && qmsg->hwnd == Session().root) {
    OnMouse(qmsg->msg, qmsg->mp1);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

bool MenuSessionRunning() { return RunningSession() != nullptr; }

void GiveMenuCommand(HWND owner, HWND menu, const MenuEntry& entry, bool byMouse) {
  if (!WinSendMsg(owner, WM_MENUSELECT, MPFROM2SHORT(entry.item.id, TRUE), MPFROMHWND(menu))) return;
  const USHORT style = entry.item.afStyle;
  const ULONG msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : (style & MIS_HELP) ? WM_HELP : WM_COMMAND;
  WinPostMsg(owner, msg, MPFROMSHORT(entry.item.id), MPFROM2SHORT(CMDSRC_MENU, byMouse ? TRUE : FALSE));
}

void RunMenuSession(HWND root, int index, bool openSubmenu, bool byMouse) {
  MenuState* rootState = MenuStateOf(root);
  if (RunningSession() || !rootState || rootState->entries.empty()) return;
  MenuSession session;
  session.root = root;
  session.owner = WinQueryWindow(root, QW_OWNER);
  session.chain = {root};
  session.buttonDown = byMouse;
  win::PlatformState& platform = *win::Current();
  platform.menuSession = &session;
  const HAB hab = platform.anchorBlock;
  WinSetHook(hab, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&SessionFilter), 0);
  WinSendMsg(session.owner, WM_INITMENU, MPFROMSHORT(IdOf(root)), MPFROMHWND(root));
  WinSetCapture(HWND_DESKTOP, root);
  const int first = index >= 0 ? index : NextSelectable(*rootState, -1, 1);
  Select(0, first);
  if (openSubmenu && first >= 0 && !(rootState->entries[first].item.afAttribute & MIA_DISABLED))
    OpenSubmenu(0, !byMouse);
  if (!session.done) win::RunModalLoop(root, MSGF_MENU, [&session] { return session.done; });
  if (win::Current()) {
    WinReleaseHook(hab, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&SessionFilter), 0);
    if (WinQueryCapture(HWND_DESKTOP) == root) WinSetCapture(HWND_DESKTOP, 0);
  }
  const bool rootAlive = WinIsWindow(hab, root);
  if (rootAlive) {
    CloseAbove(0);
    rootState->selected = -1;
    WinInvalidateRect(root, nullptr, FALSE);
  }
  const HWND chosenMenu = session.chosenMenu;
  const int chosenIndex = session.chosenIndex;
  if (win::PlatformState* now = win::Current(); now && now->menuSession == &session) now->menuSession = nullptr;
  if (!rootAlive) return;
  if (chosenMenu) {
    if (const MenuState* state = MenuStateOf(chosenMenu))
      GiveMenuCommand(session.owner, chosenMenu, state->entries[chosenIndex], session.chosenByMouse);
  }
  WinSendMsg(session.owner, WM_MENUEND, MPFROMSHORT(IdOf(root)), MPFROMHWND(root));
}

}  // namespace pm::ctl
