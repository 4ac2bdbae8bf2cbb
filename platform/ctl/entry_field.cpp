// WC_ENTRYFIELD: one line of editable text. The text, its selection and its limit live in an
// EditText behind QWL_USER; the field scrolls horizontally to keep the cursor in view (by the
// character with ES_AUTOSCROLL, by a third of its width without). With ES_MARGIN the window grows by
// the margin on every side at creation, so that the text area is the rectangle asked for.
#include <algorithm>

#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/entry_field_keys.h"
#include "ctl/entry_field_look.h"
#include "ctl/entry_field_state.h"
#include "ctl/entry_field_text.h"
#include "ctl/window_state.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

using namespace edit;

template <typename Use>
auto WithMeasuringPs(HWND hwnd, Use use) {
  const HPS hps = WinGetPS(hwnd);
  auto result = use(hps);
  WinReleasePS(hps);
  return result;
}

// Scrolls so that the cursor is in view; true when the first character changed.
bool KeepCursorInView(HWND hwnd, EntryField& field) {
  const std::vector<LONG> offsets =
      WithMeasuringPs(hwnd, [&](HPS hps) { return CharacterOffsets(hps, field.text.text()); });
  const RECTL area = EntryTextArea(hwnd);
  const LONG width = std::max<LONG>(1, area.xRight - area.xLeft);
  const size_t cursor = field.text.cursor();
  size_t first = std::min(field.firstChar, field.text.size());
  if (offsets.back() < width) first = 0;
  const bool smooth = EntryStyle(hwnd) & ES_AUTOSCROLL;
  const LONG jump = smooth ? 0 : width / 3;
  if (cursor < first) {
    first = cursor;
    while (first > 0 && offsets[cursor] - offsets[first - 1] <= jump) --first;
  } else if (offsets[cursor] - offsets[first] >= width) {
    while (first < cursor && offsets[cursor] - offsets[first] >= width - jump) ++first;
  }
  const bool moved = first != field.firstChar;
  field.firstChar = first;
  return moved;
}

void Refresh(HWND hwnd, EntryField& field) {
  if (KeepCursorInView(hwnd, field)) NotifyOwner(hwnd, EN_SCROLL);
  field.cursorShown = true;
  if (field.focused) StartCursorBlink(hwnd);  // the blink starts over: the cursor shows at once
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

// After an edit: repaint, tell the owner of the change; on overflow ask it, and when it answers
// TRUE (it has raised the limit) insert the rest.
void Edited(HWND hwnd, EntryField& field, EditOutcome outcome, std::string_view insertion = {},
            bool overwrite = false) {
  if (outcome.overflow && LONGFROMMR(NotifyOwner(hwnd, EN_OVERFLOW))) {
    const EditOutcome rest = field.text.Insert(insertion.substr(outcome.inserted), overwrite);
    outcome.changed = outcome.changed || rest.changed;
  }
  Refresh(hwnd, field);
  if (outcome.changed) {
    field.changed = true;
    NotifyOwner(hwnd, EN_CHANGE);
  }
}

size_t CharacterAt(HWND hwnd, const EntryField& field, LONG x) {
  return WithMeasuringPs(hwnd, [&](HPS hps) {
    const std::vector<LONG> offsets = CharacterOffsets(hps, field.text.text());
    return NearestBoundary(offsets, x - EntryTextOrigin(hwnd, field, offsets));
  });
}

MRESULT OnCreate(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  EntryField* field = CreateWindowState<EntryField>(hwnd);
  if (!field) return MRFROMLONG(TRUE);
  const auto* data = static_cast<const ENTRYFDATA*>(PVOIDFROMMP(mp1));
  if (data && data->cb < sizeof(ENTRYFDATA)) data = nullptr;
  if (data) field->text.SetLimit(data->cchEditLimit);
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  if (create && create->pszText) field->text.SetText(create->pszText);
  if (data) field->text.Select(data->ichMinSel, data->ichMaxSel);
  if (create && (create->flStyle & ES_MARGIN)) {
    const LONG m = kEditMarginWidth;
    WinSetWindowPos(hwnd, 0, create->x - m, create->y - m, create->cx + 2 * m, create->cy + 2 * m,
                    SWP_MOVE | SWP_SIZE | SWP_NOADJUST);
  }
  return MRFROMLONG(FALSE);
}

MRESULT OnSetParams(HWND hwnd, EntryField& field, const WNDPARAMS* params) {
  const std::optional<std::string_view> text = win::TextOfParams(params);
  if (!text) return MRFROMLONG(FALSE);
  field.firstChar = 0;
  Edited(hwnd, field, field.text.SetText(*text));
  return MRFROMLONG(TRUE);
}

MRESULT OnQueryParams(const EntryField& field, WNDPARAMS* params) {
  if (!win::AnswerTextQuery(field.text.text(), params)) return MRFROMLONG(FALSE);
  if (params->fsStatus & WPM_CBCTLDATA) params->cbCtlData = sizeof(ENTRYFDATA);
  if ((params->fsStatus & WPM_CTLDATA) && params->pCtlData && params->cbCtlData >= sizeof(ENTRYFDATA)) {
    const ENTRYFDATA data{sizeof(ENTRYFDATA), static_cast<USHORT>(field.text.limit()),
                          static_cast<USHORT>(field.text.selectionMin()),
                          static_cast<USHORT>(field.text.selectionMax())};
    *static_cast<ENTRYFDATA*>(params->pCtlData) = data;
  }
  return MRFROMLONG(TRUE);
}

MRESULT OnChar(HWND hwnd, EntryField& field, MPARAM mp1, MPARAM mp2) {
  const KeyStroke key = KeyStrokeOf(mp1, mp2);
  if (!key.keyUp() && !key.alt() && (key.isVirtual(VK_HOME) || key.isVirtual(VK_END))) {
    field.text.MoveCursor(key.isVirtual(VK_HOME) ? 0 : field.text.size(), key.shift());
    Refresh(hwnd, field);
    return MRFROMLONG(TRUE);
  }
  const bool overwrite = !field.insertMode && !key.isVirtual(VK_INSERT);  // a paste always inserts
  const KeyEffect effect = ApplyEditKey(field.text, key, EntryReadOnly(hwnd), field.insertMode);
  if (!effect.used) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
  Edited(hwnd, field, effect.edit, effect.insertion, overwrite);
  return MRFROMLONG(TRUE);
}

MRESULT OnButtonDown(HWND hwnd, EntryField& field, MPARAM mp1, bool extend) {
  if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
  const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  field.text.MoveCursor(CharacterAt(hwnd, field, x), extend);
  field.dragging = true;
  WinSetCapture(HWND_DESKTOP, hwnd);
  Refresh(hwnd, field);
  return MRFROMLONG(TRUE);
}

MRESULT OnClipboard(HWND hwnd, EntryField& field, ULONG msg) {
  const bool readOnly = EntryReadOnly(hwnd);
  switch (msg) {
    case EM_COPY: CopySelection(field.text); return MRFROMLONG(TRUE);
    case EM_CUT:
      if (readOnly) return MRFROMLONG(FALSE);
      Edited(hwnd, field, CutSelection(field.text));
      return MRFROMLONG(TRUE);
    case EM_CLEAR:
      if (readOnly) return MRFROMLONG(FALSE);
      Edited(hwnd, field, field.text.DeleteSelection());
      return MRFROMLONG(TRUE);
    default: {  // EM_PASTE
      if (readOnly) return MRFROMLONG(FALSE);
      std::string pasted;
      const EditOutcome outcome = Paste(field.text, &pasted);
      Edited(hwnd, field, outcome, pasted);
      return MRFROMLONG(TRUE);
    }
  }
}

void SetFocusState(HWND hwnd, EntryField& field, bool gaining) {
  field.focused = gaining;
  if (gaining) {
    Refresh(hwnd, field);
  } else {
    StopCursorBlink(hwnd);
    field.cursorShown = false;
    field.dragging = false;
    WinInvalidateRect(hwnd, nullptr, FALSE);
  }
  NotifyOwner(hwnd, gaining ? EN_SETFOCUS : EN_KILLFOCUS);
}

}  // namespace

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return OnCreate(hwnd, mp1, mp2);
  EntryField* field = WindowState<EntryField>(hwnd);
  if (!field) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY:
      StopCursorBlink(hwnd);
      DestroyWindowState(hwnd, field);
      return nullptr;
    case WM_PAINT: PaintEntryField(hwnd, *field); return nullptr;
    case WM_SETWINDOWPARAMS: return OnSetParams(hwnd, *field, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_QUERYWINDOWPARAMS: return OnQueryParams(*field, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_QUERYDLGCODE: return MRFROMLONG(DLGC_ENTRYFIELD);
    case WM_SETFOCUS: SetFocusState(hwnd, *field, SHORT1FROMMP(mp2) != 0); return nullptr;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) != kCursorTimerId) return WinDefWindowProc(hwnd, msg, mp1, mp2);
      field->cursorShown = !field->cursorShown;
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    case WM_CHAR: return OnChar(hwnd, *field, mp1, mp2);
    case WM_BUTTON1DOWN: return OnButtonDown(hwnd, *field, mp1, SHORT2FROMMP(mp2) & KC_SHIFT);
    case WM_MOUSEMOVE:
      if (field->dragging) {
        field->text.MoveCursor(CharacterAt(hwnd, *field, static_cast<SHORT>(SHORT1FROMMP(mp1))), true);
        Refresh(hwnd, *field);
      }
      return ShowControlPointer(hwnd, SPTR_TEXT);
    case WM_BUTTON1UP:
      if (field->dragging) {
        field->dragging = false;
        WinSetCapture(HWND_DESKTOP, 0);
      }
      return MRFROMLONG(TRUE);
    case WM_BUTTON1DBLCLK: {  // selects the word under the pointer
      const size_t at = CharacterAt(hwnd, *field, static_cast<SHORT>(SHORT1FROMMP(mp1)));
      const size_t start = field->text.PreviousWordStart(std::min(at + 1, field->text.size()));
      size_t end = start;
      while (end < field->text.size() && field->text.text()[end] != ' ') ++end;
      field->text.Select(start, end);
      Refresh(hwnd, *field);
      return MRFROMLONG(TRUE);
    }
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: WinInvalidateRect(hwnd, nullptr, FALSE); return nullptr;
    case WM_SIZE: KeepCursorInView(hwnd, *field); return nullptr;
    case EM_QUERYSEL:
      return MRFROM2SHORT(static_cast<USHORT>(field->text.selectionMin()),
                          static_cast<USHORT>(field->text.selectionMax()));
    case EM_SETSEL:
      field->text.Select(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      Refresh(hwnd, *field);
      return MRFROMLONG(TRUE);
    case EM_SETTEXTLIMIT: field->text.SetLimit(SHORT1FROMMP(mp1)); return MRFROMLONG(TRUE);
    case EM_QUERYCHANGED: {
      const bool changed = field->changed;
      field->changed = false;
      return MRFROMLONG(changed ? TRUE : FALSE);
    }
    case EM_CUT:
    case EM_COPY:
    case EM_CLEAR:
    case EM_PASTE: return OnClipboard(hwnd, *field, msg);
    case EM_QUERYFIRSTCHAR: return MRFROMSHORT(static_cast<USHORT>(field->firstChar));
    case EM_SETFIRSTCHAR:
      field->firstChar = std::min<size_t>(SHORT1FROMMP(mp1), field->text.size());
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMLONG(TRUE);
    case EM_QUERYREADONLY: return MRFROMLONG(EntryReadOnly(hwnd) ? TRUE : FALSE);
    case EM_SETREADONLY: {
      const bool was = EntryReadOnly(hwnd);
      const ULONG style = EntryStyle(hwnd);
      WinSetWindowULong(hwnd, QWL_STYLE, SHORT1FROMMP(mp1) ? style | ES_READONLY : style & ~ES_READONLY);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMLONG(was ? TRUE : FALSE);
    }
    case EM_SETINSERTMODE: {
      const bool was = field->insertMode;
      field->insertMode = SHORT1FROMMP(mp1) != 0;
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMLONG(was ? TRUE : FALSE);
    }
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
