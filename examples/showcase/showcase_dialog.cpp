// The showcase dialog's procedure. What the user does is echoed in the status line at the bottom,
// so that a person and the end-to-end test (through PM_TREE_FILE) can see each control answer.
#include "showcase_dialog.h"

#include <string>

#include "showcase_ids.h"

namespace {

constexpr ULONG kClockTimer = 1;
constexpr ULONG kClockPeriodMs = 100;

constexpr const char* kFruits[] = {"Apple", "Banana", "Cherry", "Damson", "Elderberry", "Fig", "Grape", "Kiwi"};

void SetStatus(HWND dialog, const std::string& text) { WinSetDlgItemText(dialog, IDC_STATUS, text.c_str()); }

std::string ItemText(HWND list, SHORT index) {
  char text[64] = {};
  WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), sizeof text), MPFROMP(text));
  return text;
}

void FillLists(HWND dialog) {
  for (USHORT id : {IDC_LIST, IDC_MULTILIST, IDC_COMBO_SIMPLE, IDC_COMBO_DROPDOWN, IDC_COMBO_LIST}) {
    const HWND control = WinWindowFromID(dialog, id);
    for (const char* fruit : kFruits)
      WinSendMsg(control, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), MPFROMP(fruit));
  }
  WinSendDlgItemMsg(dialog, IDC_HSCROLL, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
  WinSendDlgItemMsg(dialog, IDC_VSCROLL, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 10));
}

// The clock shows whole seconds since the dialog opened; its text is set (and so repainted) only when
// the second changes, so the 100 ms timer costs next to nothing between changes.
ShowcaseClock* shownClock = nullptr;

void StartClock(HWND dialog, ShowcaseClock* dialogClock) {
  shownClock = dialogClock;
  shownClock->startMs = WinGetCurrentTime(shownClock->hab);
  WinStartTimer(shownClock->hab, dialog, kClockTimer, kClockPeriodMs);
}

void TickClock(HWND dialog) {
  const ULONG seconds = (WinGetCurrentTime(shownClock->hab) - shownClock->startMs) / 1000;
  if (seconds == shownClock->shownSeconds) return;
  shownClock->shownSeconds = seconds;
  WinSetDlgItemText(dialog, IDC_CLOCK, (std::to_string(seconds) + " s").c_str());
}

void AskQuestion(HWND dialog) {
  const ULONG answer = WinMessageBox(HWND_DESKTOP, dialog, "Do you like the showcase?", "Showcase question", 1,
                                     MB_YESNO | MB_QUERY | MB_MOVEABLE);
  SetStatus(dialog, answer == MBID_YES ? "Answer: yes" : answer == MBID_NO ? "Answer: no" : "Answer: none");
}

// A control's text as the user reads it: without the "~" that marks its mnemonic.
std::string ShownText(HWND control) {
  char text[64] = {};
  WinQueryWindowText(control, sizeof text, text);
  std::string shown = text;
  std::erase(shown, '~');
  return shown;
}

// The owner moves a scroll bar's thumb: a line is 1, a page 10, the thumb goes where it was dragged.
void Scroll(HWND dialog, USHORT id, USHORT command, SHORT dragged) {
  const HWND bar = WinWindowFromID(dialog, id);
  SHORT position = SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, MPVOID, MPVOID));
  switch (command) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= 10; break;
    case SB_PAGEDOWN: position += 10; break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: position = dragged; break;
    default: return;
  }
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(position)), MPVOID);
}

void OnControl(HWND dialog, USHORT id, USHORT code) {
  const HWND control = WinWindowFromID(dialog, id);
  switch (id) {
    case IDC_LIST:
    case IDC_MULTILIST:
      if (code == LN_SELECT) {
        const SHORT selected = SHORT1FROMMR(WinSendMsg(control, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID));
        SetStatus(dialog, selected == LIT_NONE ? "Selected: none" : "Selected: " + ItemText(control, selected));
      }
      break;
    case IDC_ENTRY:
      if (code == EN_CHANGE) {
        char text[32] = {};
        WinQueryWindowText(control, sizeof text, text);
        SetStatus(dialog, std::string("Typed: ") + text);
      }
      break;
    case IDC_CHECK:
    case IDC_AUTOCHECK:
    case IDC_RADIO1:
    case IDC_RADIO2:
    case IDC_3STATE:
      if (code == BN_CLICKED) {
        if (id == IDC_CHECK) {  // a plain check box leaves its state to its owner
          const USHORT checked = SHORT1FROMMR(WinSendMsg(control, BM_QUERYCHECK, MPVOID, MPVOID));
          WinSendMsg(control, BM_SETCHECK, MPFROMSHORT(checked ? 0 : 1), MPVOID);
        }
        const USHORT state = SHORT1FROMMR(WinSendMsg(control, BM_QUERYCHECK, MPVOID, MPVOID));
        SetStatus(dialog, "Clicked: " + ShownText(control) + " (" + std::to_string(state) + ")");
      }
      break;
    default: break;
  }
}

}  // namespace

MRESULT ShowcaseProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      FillLists(dialog);
      StartClock(dialog, static_cast<ShowcaseClock*>(PVOIDFROMMP(mp2)));
      return MRFROMLONG(FALSE);
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == kClockTimer) {
        TickClock(dialog);
        return nullptr;
      }
      return WinDefDlgProc(dialog, msg, mp1, mp2);
    case WM_CONTROL: OnControl(dialog, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return nullptr;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(dialog, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2)));
      return nullptr;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_PUSH: SetStatus(dialog, "Pushed: Push"); return nullptr;
        case IDC_DEFAULT: SetStatus(dialog, "Pushed: Default"); return nullptr;
        case IDM_MESSAGE: AskQuestion(dialog); return nullptr;
        case IDM_EXIT:
        case DID_CANCEL: WinDismissDlg(dialog, DID_CANCEL); return nullptr;
        default: return nullptr;
      }
    default: return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}
