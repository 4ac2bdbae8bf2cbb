// The list box's keyboard, mouse and scroll bar input.
#include <algorithm>

#include "ctl/list_box_state.h"

namespace pm::ctl {
namespace {

// The item whose row holds window point `y`, clamped to the rows shown; nothing when the list is empty.
std::optional<size_t> ItemAtY(const ListBoxState& state, LONG y) {
  if (state.items.Empty()) return std::nullopt;
  const RECTL area = ItemArea(state);
  const LONG fromTop = std::clamp<LONG>(area.yTop - 1 - y, 0, area.yTop - area.yBottom - 1);
  const size_t index = state.top + static_cast<size_t>(fromTop / state.itemHeight);
  return std::min(index, state.items.Size() - 1);
}

bool InItemArea(const ListBoxState& state, POINTL point) {
  const RECTL area = ItemArea(state);
  return point.x >= area.xLeft && point.x < area.xRight && point.y >= area.yBottom && point.y < area.yTop;
}

// The next item after the cursor whose text starts with `letter` (any case), wrapping round.
std::optional<size_t> FindByFirstLetter(const ListBoxState& state, char letter) {
  const size_t count = state.items.Size();
  const char wanted[2] = {letter, '\0'};
  for (size_t step = 1; step <= count; ++step) {
    const size_t index = (state.cursor + step) % count;
    const std::string& text = state.items.At(index).text;
    if (!text.empty() && CompareItemTexts(std::string_view(text).substr(0, 1), wanted) == 0) return index;
  }
  return std::nullopt;
}

void ToggleCursorItem(ListBoxState& state) { SelectItem(state, state.cursor, !state.items.IsSelected(state.cursor)); }

bool VirtualKey(ListBoxState& state, USHORT key) {
  const size_t count = state.items.Size();
  const size_t page = std::max<size_t>(1, WholeRows(state) - (WholeRows(state) > 1 ? 1 : 0));
  switch (key) {
    case VK_UP:
      if (count) MoveCursor(state, state.cursor > 0 ? state.cursor - 1 : 0);
      return true;
    case VK_DOWN:
      if (count) MoveCursor(state, state.cursor + 1);
      return true;
    case VK_PAGEUP:
      if (count) MoveCursor(state, state.cursor > page ? state.cursor - page : 0);
      return true;
    case VK_PAGEDOWN:
      if (count) MoveCursor(state, state.cursor + page);
      return true;
    case VK_HOME:
      if (count) MoveCursor(state, 0);
      return true;
    case VK_END:
      if (count) MoveCursor(state, count - 1);
      return true;
    case VK_SPACE:
      if (!IsMultipleSelection(state)) return false;
      if (count) ToggleCursorItem(state);
      return true;
    case VK_ENTER:
    case VK_NEWLINE: NotifyOwner(state, LN_ENTER); return true;
    default: return false;
  }
}

}  // namespace

MRESULT ListBoxChar(ListBoxState& state, MPARAM mp1, MPARAM mp2, bool& handled) {
  const USHORT flags = SHORT1FROMMP(mp1);
  handled = false;
  if (flags & KC_KEYUP) return nullptr;
  if ((flags & KC_VIRTUALKEY) && !(flags & (KC_CTRL | KC_ALT))) {
    handled = VirtualKey(state, SHORT2FROMMP(mp2));
    if (handled) return MRFROMLONG(TRUE);
  }
  const auto character = static_cast<unsigned char>(SHORT1FROMMP(mp2) & 0xFF);
  if ((flags & KC_CHAR) && !(flags & (KC_CTRL | KC_ALT)) && character > ' ') {
    if (auto found = FindByFirstLetter(state, static_cast<char>(character))) MoveCursor(state, *found);
    handled = true;
    return MRFROMLONG(TRUE);
  }
  return nullptr;
}

MRESULT ListBoxMouse(ListBoxState& state, ULONG msg, MPARAM mp1, MPARAM, bool& handled) {
  const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  handled = true;
  switch (msg) {
    case WM_BUTTON1DOWN: {
      if (WinQueryFocus(HWND_DESKTOP) != state.hwnd) WinSetFocus(HWND_DESKTOP, state.hwnd);
      if (!InItemArea(state, point)) return MRFROMLONG(TRUE);
      const auto index = ItemAtY(state, point.y);
      if (!index) return MRFROMLONG(TRUE);
      if (IsMultipleSelection(state)) {
        MoveCursor(state, *index);
        ToggleCursorItem(state);
      } else {
        MoveCursor(state, *index);
        state.tracking = true;
        WinSetCapture(HWND_DESKTOP, state.hwnd);
      }
      return MRFROMLONG(TRUE);
    }
    case WM_MOUSEMOVE:
      if (state.tracking) {
        // Dragging past the top or bottom row scrolls one item at a time.
        const RECTL area = ItemArea(state);
        if (point.y >= area.yTop && state.top > 0)
          SetTopIndex(state, state.top - 1, true);
        else if (point.y < area.yBottom)
          SetTopIndex(state, state.top + 1, true);
        if (const auto index = ItemAtY(state, point.y)) MoveCursor(state, *index);
      }
      handled = false;
      return nullptr;
    case WM_BUTTON1UP:
      if (state.tracking) {
        state.tracking = false;
        WinSetCapture(HWND_DESKTOP, 0);
      }
      return MRFROMLONG(TRUE);
    default:  // WM_BUTTON1DBLCLK
      if (InItemArea(state, point) && ItemAtY(state, point.y)) NotifyOwner(state, LN_ENTER);
      return MRFROMLONG(TRUE);
  }
}

void ListBoxScroll(ListBoxState& state, MPARAM mp2) {
  const size_t rows = WholeRows(state);
  switch (SHORT2FROMMP(mp2)) {
    case SB_LINEUP: SetTopIndex(state, state.top > 0 ? state.top - 1 : 0, true); break;
    case SB_LINEDOWN: SetTopIndex(state, state.top + 1, true); break;
    case SB_PAGEUP: SetTopIndex(state, state.top > rows ? state.top - rows : 0, true); break;
    case SB_PAGEDOWN: SetTopIndex(state, state.top + rows, true); break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION:
      SetTopIndex(state,
                  static_cast<size_t>(std::max<SHORT>(0, static_cast<SHORT>(SHORT1FROMMP(mp2)))) * ScrollUnit(state),
                  true);
      break;
    default: break;
  }
}

}  // namespace pm::ctl
