// WC_LISTBOX: the window procedure, the LM_* messages and the geometry and selection operations
// the input and paint code share. Indexes arrive as signed 16-bit values (LIT_* are negative);
// answers are LONGs, so that lists past 32,767 items still report their counts and positions.
#include <algorithm>
#include <cstring>
#include <new>

#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/list_box_state.h"
#include "ctl/window_state.h"

namespace pm::ctl {
namespace {

// Scroll bar positions are 16-bit and signed.
constexpr size_t kScrollSteps = 0x7FFF;

MRESULT Answer(LONG value) { return MRFROMLONG(static_cast<ULONG>(value)); }
SHORT SignedShort(USHORT value) { return static_cast<SHORT>(value); }

void PlaceScrollBar(const ListBoxState& state) {
  RECTL rect;
  WinQueryWindowRect(state.hwnd, &rect);
  const LONG width = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
  WinSetWindowPos(state.scrollBar, 0, rect.xRight - kListBorder - width, kListBorder, width,
                  std::max<LONG>(0, rect.yTop - 2 * kListBorder), SWP_MOVE | SWP_SIZE);
}

// Without LS_NOADJUSTPOS the height is cut to whole items, keeping the top edge where it was.
void CutToWholeItems(const ListBoxState& state, SWP& swp) {
  if (!(swp.fl & SWP_SIZE)) return;
  const LONG inner = swp.cy - 2 * kListBorder;
  if (inner <= state.itemHeight) return;
  const LONG cut = inner % state.itemHeight;
  if (cut == 0) return;
  if (!(swp.fl & SWP_MOVE)) {
    SWP now;
    WinQueryWindowPos(state.hwnd, &now);
    swp.x = now.x;
    swp.y = now.y;
    swp.fl |= SWP_MOVE;
  }
  swp.cy -= cut;
  swp.y += cut;
}

MRESULT Create(HWND hwnd, PCREATESTRUCT create) {
  auto* state = CreateWindowState<ListBoxState>(hwnd);
  if (!state) return MRFROMLONG(TRUE);
  state->hwnd = hwnd;
  state->itemHeight = ItemHeightOf(hwnd);
  MeasureItemArea(*state);
  state->scrollBar =
      WinCreateWindow(hwnd, WC_SCROLLBAR, "", SBS_VERT | WS_VISIBLE, 0, 0, 0, 0, hwnd, HWND_TOP, 0, nullptr, nullptr);
  PlaceScrollBar(*state);
  UpdateScrollBar(*state);
  if (!(create->flStyle & LS_NOADJUSTPOS))
    WinSetWindowPos(hwnd, 0, create->x, create->y, create->cx, create->cy, SWP_MOVE | SWP_SIZE);
  return MRFROMLONG(FALSE);
}

// A valid index of an existing item, from a message parameter.
std::optional<size_t> ItemIndex(const ListBoxState& state, USHORT raw) {
  const SHORT index = SignedShort(raw);
  if (index < 0 || static_cast<size_t>(index) >= state.items.Size()) return std::nullopt;
  return static_cast<size_t>(index);
}

MRESULT InsertItem(ListBoxState& state, SHORT where, PCSZ text) {
  const size_t count = state.items.Size();
  const bool sorted = where == LIT_SORTASCENDING || where == LIT_SORTDESCENDING;
  if (!sorted && where != LIT_END && (where < 0 || static_cast<size_t>(where) > count)) return Answer(LIT_ERROR);
  size_t index;
  try {
    std::string value = text ? text : "";
    index = sorted ? state.items.InsertSorted(std::move(value), where == LIT_SORTDESCENDING)
                   : state.items.Insert(where == LIT_END ? count : static_cast<size_t>(where), std::move(value));
  } catch (const std::bad_alloc&) {
    return Answer(LIT_MEMERROR);
  }
  if (count > 0 && state.cursor >= index) ++state.cursor;
  if (index < state.top + WholeRows(state) + 1) InvalidateItems(state);
  UpdateScrollBar(state);
  return Answer(static_cast<LONG>(index));
}

MRESULT DeleteItem(ListBoxState& state, USHORT raw) {
  const auto index = ItemIndex(state, raw);
  if (!index) return Answer(LIT_ERROR);
  state.items.Erase(*index);
  const size_t count = state.items.Size();
  if (state.cursor > *index || (state.cursor == count && count > 0)) --state.cursor;
  if (*index < state.top) --state.top;
  if (*index < state.top + WholeRows(state) + 1) InvalidateItems(state);
  SetTopIndex(state, state.top, false);
  UpdateScrollBar(state);
  return Answer(static_cast<LONG>(count));
}

void DeleteAll(ListBoxState& state) {
  state.items.Clear();
  state.top = 0;
  state.cursor = 0;
  InvalidateItems(state);
  UpdateScrollBar(state);
}

MRESULT QuerySelection(const ListBoxState& state, USHORT raw) {
  const SHORT start = SignedShort(raw);
  if (start < LIT_FIRST) return Answer(LIT_NONE);
  const auto next = state.items.NextSelected(static_cast<size_t>(start + 1));
  return Answer(next ? static_cast<LONG>(*next) : LIT_NONE);
}

MRESULT QueryItemText(const ListBoxState& state, MPARAM mp1, MPARAM mp2) {
  const USHORT size = SHORT2FROMMP(mp1);
  auto* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
  if (!buffer || size == 0) return Answer(0);
  const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
  const std::string& text = index ? state.items.At(*index).text : std::string();
  const size_t copied = std::min<size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return Answer(static_cast<LONG>(copied));
}

bool TextMatches(std::string_view item, std::string_view wanted, USHORT options) {
  const bool caseSensitive = options & LSS_CASESENSITIVE;
  const auto same = [caseSensitive](std::string_view a, std::string_view b) {
    return caseSensitive ? a == b : a.size() == b.size() && CompareItemTexts(a, b) == 0;
  };
  if (options & LSS_SUBSTRING) {
    for (size_t at = 0; at + wanted.size() <= item.size(); ++at)
      if (same(item.substr(at, wanted.size()), wanted)) return true;
    return false;
  }
  if (options & LSS_PREFIX) return item.size() >= wanted.size() && same(item.substr(0, wanted.size()), wanted);
  return same(item, wanted);
}

// Searches from the item after `start` (LIT_FIRST: from the first), wrapping round once.
MRESULT SearchString(const ListBoxState& state, MPARAM mp1, PCSZ text) {
  const USHORT options = SHORT1FROMMP(mp1);
  const SHORT start = SignedShort(SHORT2FROMMP(mp1));
  const size_t count = state.items.Size();
  if (!text || start < LIT_FIRST || (start >= 0 && static_cast<size_t>(start) >= count)) return Answer(LIT_ERROR);
  const size_t first = start == LIT_FIRST ? 0 : static_cast<size_t>(start) + 1;
  for (size_t step = 0; step < count; ++step) {
    const size_t index = (first + step) % count;
    if (TextMatches(state.items.At(index).text, text, options)) return Answer(static_cast<LONG>(index));
  }
  return Answer(LIT_NONE);
}

MRESULT ListMessage(ListBoxState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case LM_QUERYITEMCOUNT: return Answer(static_cast<LONG>(state.items.Size()));
    case LM_INSERTITEM: return InsertItem(state, SignedShort(SHORT1FROMMP(mp1)), static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case LM_DELETEITEM: return DeleteItem(state, SHORT1FROMMP(mp1));
    case LM_DELETEALL: DeleteAll(state); return MRFROMLONG(TRUE);
    case LM_SELECTITEM: {
      const bool select = SHORT1FROMMP(mp2) != 0;
      if (SignedShort(SHORT1FROMMP(mp1)) == LIT_NONE && !select) {
        DeselectAll(state);
        return MRFROMLONG(TRUE);
      }
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      if (!index) return MRFROMLONG(FALSE);
      SelectItem(state, *index, select);
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYSELECTION: return QuerySelection(state, SHORT1FROMMP(mp1));
    case LM_SETITEMTEXT: {
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      if (!index) return MRFROMLONG(FALSE);
      const auto* text = static_cast<PCSZ>(PVOIDFROMMP(mp2));
      state.items.SetText(*index, text ? text : "");
      InvalidateItem(state, *index);
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYITEMTEXTLENGTH: {
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      return Answer(index ? static_cast<LONG>(state.items.At(*index).text.size()) : LIT_ERROR);
    }
    case LM_QUERYITEMTEXT: return QueryItemText(state, mp1, mp2);
    case LM_SETITEMHANDLE: {
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      if (!index) return MRFROMLONG(FALSE);
      state.items.SetHandle(*index, reinterpret_cast<uintptr_t>(mp2));
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYITEMHANDLE: {
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      return reinterpret_cast<MRESULT>(index ? state.items.At(*index).handle : 0);
    }
    case LM_SEARCHSTRING: return SearchString(state, mp1, static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case LM_SETITEMHEIGHT: {
      const LONG height = static_cast<LONG>(LONGFROMMP(mp1));
      if (height <= 0) return MRFROMLONG(FALSE);
      state.itemHeight = height;
      SetTopIndex(state, state.top, false);
      InvalidateItems(state);
      UpdateScrollBar(state);
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYTOPINDEX: return Answer(state.items.Empty() ? LIT_NONE : static_cast<LONG>(state.top));
    case LM_SETTOPINDEX: {
      const auto index = ItemIndex(state, SHORT1FROMMP(mp1));
      if (!index) return MRFROMLONG(FALSE);
      SetTopIndex(state, *index, false);
      return MRFROMLONG(TRUE);
    }
    default: return nullptr;
  }
}

}  // namespace

LONG ItemHeightOf(HWND hwnd) {
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS metrics{};
  const bool known = hps && GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
  if (hps) WinReleasePS(hps);
  return known && metrics.lMaxBaselineExt > 0 ? metrics.lMaxBaselineExt : 16;
}

bool IsMultipleSelection(const ListBoxState& state) {
  return (WinQueryWindowULong(state.hwnd, QWL_STYLE) & LS_MULTIPLESEL) != 0;
}

void MeasureItemArea(ListBoxState& state) {
  RECTL& rect = state.area;
  WinQueryWindowRect(state.hwnd, &rect);
  rect.xLeft += kListBorder;
  rect.yBottom += kListBorder;
  rect.xRight -= kListBorder + WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
  rect.yTop -= kListBorder;
  if (rect.xRight < rect.xLeft) rect.xRight = rect.xLeft;
  if (rect.yTop < rect.yBottom) rect.yTop = rect.yBottom;
}

size_t WholeRows(const ListBoxState& state) {
  const RECTL area = ItemArea(state);
  return std::max<size_t>(1, static_cast<size_t>((area.yTop - area.yBottom) / state.itemHeight));
}

RECTL RowRect(const ListBoxState& state, size_t row) {
  RECTL rect = ItemArea(state);
  rect.yTop -= static_cast<LONG>(row) * state.itemHeight;
  rect.yBottom = rect.yTop - state.itemHeight;
  return rect;
}

void NotifyOwner(const ListBoxState& state, USHORT code) {
  const HWND owner = WinQueryWindow(state.hwnd, QW_OWNER);
  if (!owner) return;
  const USHORT id = WinQueryWindowUShort(state.hwnd, QWS_ID);
  WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(id, code), MPFROMHWND(state.hwnd));
}

void InvalidateItem(const ListBoxState& state, size_t index) {
  if (index < state.top || index > state.top + WholeRows(state)) return;
  RECTL row = RowRect(state, index - state.top);
  WinInvalidateRect(state.hwnd, &row, FALSE);
}

void InvalidateItems(const ListBoxState& state) {
  RECTL area = ItemArea(state);
  WinInvalidateRect(state.hwnd, &area, FALSE);
}

void UpdateScrollBar(const ListBoxState& state) {
  if (!state.scrollBar) return;
  const size_t rows = WholeRows(state);
  const size_t count = state.items.Size();
  const size_t last = count > rows ? count - rows : 0;
  const size_t unit = last / kScrollSteps + 1;
  WinSendMsg(state.scrollBar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<USHORT>(state.top / unit)),
             MPFROM2SHORT(0, static_cast<USHORT>(last / unit)));
  WinSendMsg(state.scrollBar, SBM_SETTHUMBSIZE,
             MPFROM2SHORT(static_cast<USHORT>(std::min(rows, kScrollSteps)),
                          static_cast<USHORT>(std::min(std::max(count, rows), kScrollSteps))),
             MPVOID);
}

size_t LastTopIndex(const ListBoxState& state) {
  const size_t rows = WholeRows(state);
  const size_t count = state.items.Size();
  return count > rows ? count - rows : 0;
}

size_t ScrollUnit(const ListBoxState& state) { return LastTopIndex(state) / kScrollSteps + 1; }

void SetTopIndex(ListBoxState& state, size_t top, bool notify) {
  top = std::min(top, LastTopIndex(state));
  if (top == state.top) return;
  state.top = top;
  InvalidateItems(state);
  UpdateScrollBar(state);
  if (notify) NotifyOwner(state, LN_SCROLL);
}

void ScrollIntoView(ListBoxState& state, size_t index) {
  const size_t rows = WholeRows(state);
  if (index < state.top)
    SetTopIndex(state, index, true);
  else if (index >= state.top + rows)
    SetTopIndex(state, index + 1 - rows, true);
}

void DeselectAll(ListBoxState& state) {
  while (auto selected = state.items.NextSelected(0)) {
    state.items.SetSelected(*selected, false);
    InvalidateItem(state, *selected);
  }
}

void SelectItem(ListBoxState& state, size_t index, bool select) {
  if (select) {
    if (!IsMultipleSelection(state)) DeselectAll(state);
    InvalidateItem(state, state.cursor);
    state.cursor = index;
    ScrollIntoView(state, index);
  }
  state.items.SetSelected(index, select);
  InvalidateItem(state, index);
  NotifyOwner(state, LN_SELECT);
}

void MoveCursor(ListBoxState& state, size_t index) {
  if (state.items.Empty()) return;
  index = std::min(index, state.items.Size() - 1);
  if (!IsMultipleSelection(state)) {
    if (index == state.cursor && state.items.IsSelected(index)) return;
    SelectItem(state, index, true);
    return;
  }
  InvalidateItem(state, state.cursor);
  state.cursor = index;
  InvalidateItem(state, index);
  ScrollIntoView(state, index);
}

MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, static_cast<PCREATESTRUCT>(PVOIDFROMMP(mp2)));
  ListBoxState* state = WindowState<ListBoxState>(hwnd);
  if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (msg >= LM_QUERYITEMCOUNT && msg <= LM_DELETEALL) return ListMessage(*state, msg, mp1, mp2);
  bool handled = true;
  switch (msg) {
    case WM_DESTROY: DestroyWindowState(hwnd, state); return nullptr;
    case WM_ADJUSTWINDOWPOS:
      if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & LS_NOADJUSTPOS))
        CutToWholeItems(*state, *static_cast<PSWP>(PVOIDFROMMP(mp1)));
      return nullptr;
    case WM_SIZE:
      MeasureItemArea(*state);
      PlaceScrollBar(*state);
      SetTopIndex(*state, state->top, false);
      UpdateScrollBar(*state);
      return nullptr;
    case WM_PAINT: PaintListBox(*state); return nullptr;
    case WM_ENABLE: InvalidateItems(*state); return nullptr;
    case WM_PRESPARAMCHANGED:
      state->itemHeight = ItemHeightOf(hwnd);
      InvalidateItems(*state);
      UpdateScrollBar(*state);
      return nullptr;
    case WM_SETFOCUS:
      state->focused = SHORT1FROMMP(mp2) != 0;
      if (!state->items.Empty()) InvalidateItem(*state, state->cursor);
      NotifyOwner(*state, state->focused ? LN_SETFOCUS : LN_KILLFOCUS);
      return nullptr;
    case WM_VSCROLL: ListBoxScroll(*state, mp2); return nullptr;
    case WM_CHAR: {
      const MRESULT answer = ListBoxChar(*state, mp1, mp2, handled);
      if (handled) return answer;
      break;
    }
    case WM_MOUSEMOVE: ListBoxMouse(*state, msg, mp1, mp2, handled); return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_BUTTON1DOWN:
    case WM_BUTTON1UP:
    case WM_BUTTON1DBLCLK: {
      const MRESULT answer = ListBoxMouse(*state, msg, mp1, mp2, handled);
      if (handled) return answer;
      break;
    }
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::ctl
