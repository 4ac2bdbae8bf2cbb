// WC_MLE: multi-line editing with word wrap (MLS_WORDWRAP, MLM_SETWRAP), scrolling that keeps the
// cursor in view, scroll bars, import and export through a caller's buffer, a one-step undo and a
// font of its own. This file: the procedure, keys, mouse, focus and the window text.
#include <algorithm>

#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/entry_field_keys.h"
#include "ctl/mle_internal.h"
#include "ctl/window_state.h"
#include "pm_dialog.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

using namespace edit;

bool MoveByLines(HWND hwnd, Mle& mle, const KeyStroke& key) {
  const auto lineOfCursor = [&] {
    return WithView(hwnd, mle,
                    [&](HPS, const View& view) { return view.lines[LineOfOffset(view.lines, mle.text.cursor())]; });
  };
  const auto page = [&] {
    return WithView(hwnd, mle, [](HPS, const View& view) { return static_cast<long>(view.visibleLines()); });
  };
  size_t to;
  if (key.isVirtual(VK_HOME)) {
    to = key.ctrl() ? 0 : lineOfCursor().start;
  } else if (key.isVirtual(VK_END)) {
    const MleLine line = lineOfCursor();
    to = key.ctrl() ? mle.text.size() : line.start + line.length;
  } else if (key.isVirtual(VK_UP) || key.isVirtual(VK_DOWN)) {
    to = OffsetLinesAway(hwnd, mle, key.isVirtual(VK_UP) ? -1 : 1);
  } else if (key.isVirtual(VK_PAGEUP) || key.isVirtual(VK_PAGEDOWN)) {
    to = OffsetLinesAway(hwnd, mle, key.isVirtual(VK_PAGEUP) ? -page() : page());
  } else {
    return false;
  }
  mle.text.MoveCursor(to, key.shift());
  Refresh(hwnd, mle);
  return true;
}

MRESULT OnChar(HWND hwnd, Mle& mle, MPARAM mp1, MPARAM mp2) {
  const KeyStroke key = KeyStrokeOf(mp1, mp2);
  if (key.keyUp() || key.alt()) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
  if (MoveByLines(hwnd, mle, key)) return MRFROMLONG(TRUE);
  const bool newLine = key.isVirtual(VK_NEWLINE) || key.isVirtual(VK_ENTER);
  const bool tab = key.isVirtual(VK_TAB) && !key.ctrl() && !key.shift() && !(MleStyle(hwnd) & MLS_IGNORETAB);
  if (newLine || tab) {
    if (!MleReadOnly(hwnd)) Edit(hwnd, mle, [&] { return mle.text.Insert(newLine ? "\n" : "\t"); });
    return MRFROMLONG(TRUE);
  }
  Mle::Snapshot before = SnapshotOf(mle);
  const KeyEffect effect = ApplyEditKey(mle.text, key, MleReadOnly(hwnd), mle.insertMode);
  if (!effect.used) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
  Edited(hwnd, mle, effect.edit, std::move(before));
  return MRFROMLONG(TRUE);
}

void SetFocusState(HWND hwnd, Mle& mle, bool gaining) {
  mle.focused = gaining;
  if (gaining) {
    Refresh(hwnd, mle);
  } else {
    StopCursorBlink(hwnd);
    mle.cursorShown = mle.dragging = false;
    WinInvalidateRect(hwnd, nullptr, FALSE);
  }
  NotifyOwner(hwnd, gaining ? MLN_SETFOCUS : MLN_KILLFOCUS);
}

MRESULT OnCreate(HWND hwnd, MPARAM mp2) {
  Mle* mle = CreateWindowState<Mle>(hwnd);
  if (!mle) return MRFROMLONG(TRUE);
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  mle->wrap = create && (create->flStyle & MLS_WORDWRAP);
  if (create && create->pszText) mle->text.SetText(FromExchangeFormat(create->pszText, MLFIE_CFTEXT));
  // The bars are children: the entry's painting must leave them alone.
  WinSetWindowULong(hwnd, QWL_STYLE, WinQueryWindowULong(hwnd, QWL_STYLE) | WS_CLIPCHILDREN);
  if (create) CreateScrollBars(hwnd, create->flStyle);
  return MRFROMLONG(FALSE);
}

}  // namespace

MRESULT MleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return OnCreate(hwnd, mp2);
  Mle* mle = WindowState<Mle>(hwnd);
  if (!mle) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY:
      StopCursorBlink(hwnd);
      DestroyWindowState(hwnd, mle);
      return nullptr;
    case WM_PAINT: PaintMle(hwnd, *mle); return nullptr;
    case WM_SETWINDOWPARAMS: {
      const std::optional<std::string_view> text = win::TextOfParams(static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
      if (!text) return MRFROMLONG(FALSE);
      mle->topLine = 0;
      Edit(hwnd, *mle, [&] { return mle->text.SetText(FromExchangeFormat(*text, MLFIE_CFTEXT)); });
      return MRFROMLONG(TRUE);
    }
    case WM_QUERYWINDOWPARAMS:
      return MRFROMLONG(win::AnswerTextQuery(mle->text.text(), static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1))));
    case WM_QUERYDLGCODE: return MRFROMLONG(DLGC_MLE);
    case WM_SETFOCUS: SetFocusState(hwnd, *mle, SHORT1FROMMP(mp2) != 0); return nullptr;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) != kCursorTimerId) return WinDefWindowProc(hwnd, msg, mp1, mp2);
      mle->cursorShown = !mle->cursorShown;
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    case WM_CHAR: return OnChar(hwnd, *mle, mp1, mp2);
    case WM_BUTTON1DOWN:
      if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
      mle->text.MoveCursor(
          OffsetAt(hwnd, *mle, static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))),
          SHORT2FROMMP(mp2) & KC_SHIFT);
      mle->dragging = true;
      WinSetCapture(HWND_DESKTOP, hwnd);
      Refresh(hwnd, *mle);
      return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE:
      if (mle->dragging) {
        mle->text.MoveCursor(
            OffsetAt(hwnd, *mle, static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))), true);
        Refresh(hwnd, *mle);
      }
      return ShowControlPointer(hwnd, SPTR_TEXT);
    case WM_BUTTON1UP:
      if (mle->dragging) {
        mle->dragging = false;
        WinSetCapture(HWND_DESKTOP, 0);
      }
      return MRFROMLONG(TRUE);
    case WM_VSCROLL:
    case WM_HSCROLL: ScrollView(hwnd, *mle, msg == WM_VSCROLL, mp2); return nullptr;
    case WM_SIZE:
      PlaceScrollBars(hwnd);
      KeepCursorInView(hwnd, *mle);
      SyncScrollBars(hwnd, *mle);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: WinInvalidateRect(hwnd, nullptr, FALSE); return nullptr;
    default: return MleMessage(hwnd, *mle, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
