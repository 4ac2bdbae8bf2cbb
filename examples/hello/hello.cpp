// hello: the platform on the user's desktop. A standard frame titled "Hello" (title bar, system menu,
// sizing border) whose client holds one child that fills it with a colour; a click on the child
// changes the colour, any key closes the program. A 100 ms timer runs all the while (it only
// counts), so that an idle program with a timer can be measured.
//
// The child answers for its window text with the name of its colour, so that the window tree
// (PM_TREE_FILE) shows which colour it has.
#include <algorithm>
#include <cstring>

#include "pm.h"

namespace {

constexpr char kClientClass[] = "HelloClient";
constexpr char kColourClass[] = "HelloColour";
constexpr LONG kWidth = 320;
constexpr LONG kHeight = 200;
constexpr ULONG kTimerId = 1;
constexpr USHORT kChildId = 10;

// Window words of the colour child.
constexpr LONG kColourWord = 0;  // index into kColours
constexpr LONG kTicksWord = 4;   // timer ticks so far

struct Colour {
  LONG pmColour;
  const char* name;
};
constexpr Colour kColours[] = {{CLR_BLUE, "blue"}, {CLR_RED, "red"}};

const Colour& ColourOf(HWND hwnd) { return kColours[WinQueryWindowULong(hwnd, kColourWord) % 2]; }

MRESULT AnswerText(HWND hwnd, MPARAM mp1) {
  auto* params = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
  const char* name = ColourOf(hwnd).name;
  const ULONG length = static_cast<ULONG>(std::strlen(name));
  if (params->fsStatus & WPM_TEXT) {
    const ULONG copied = params->cchText > 0 ? std::min(length, params->cchText - 1) : 0;
    if (params->cchText > 0) {
      std::memcpy(params->pszText, name, copied);
      params->pszText[copied] = '\0';
    }
    params->cchText = copied;
  } else if (params->fsStatus & WPM_CCHTEXT) {
    params->cchText = length;
  }
  return MRFROMLONG(TRUE);
}

MRESULT ColourProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      RECTL area{};
      const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &area);
      WinFillRect(hps, &area, ColourOf(hwnd).pmColour);
      WinEndPaint(hps);
      return nullptr;
    }
    case WM_BUTTON1DOWN:
      WinSetWindowULong(hwnd, kColourWord, WinQueryWindowULong(hwnd, kColourWord) + 1);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMLONG(TRUE);
    case WM_CHAR:
      if (!(SHORT1FROMMP(mp1) & KC_KEYUP)) WinPostMsg(WinQueryWindow(hwnd, QW_PARENT), WM_CLOSE, MPVOID, MPVOID);
      return MRFROMLONG(TRUE);
    case WM_TIMER: WinSetWindowULong(hwnd, kTicksWord, WinQueryWindowULong(hwnd, kTicksWord) + 1); return nullptr;
    case WM_QUERYWINDOWPARAMS: return AnswerText(hwnd, mp1);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// The client keeps the colour child as large as itself.
MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_SIZE) {
    WinSetWindowPos(WinWindowFromID(hwnd, kChildId), HWND_TOP, 0, 0, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2), SWP_SIZE);
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

int main() {
  const HAB hab = WinInitialize(0);
  if (!hab) return 1;  // the platform has said why
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!WinRegisterClass(hab, kClientClass, ClientProc, 0, 0) ||
      !WinRegisterClass(hab, kColourClass, ColourProc, CS_SIZEREDRAW, 8))
    return 1;
  ULONG frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
  HWND client = NULLHANDLE;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &frameFlags, kClientClass, "Hello", 0, NULLHANDLE, 0, &client);
  const HWND child = client ? WinCreateWindow(client, kColourClass, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                                              kChildId, nullptr, nullptr)
                            : NULLHANDLE;
  if (!frame || !child) return 1;
  // Centred on the user's screen.
  const LONG x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - kWidth) / 2;
  const LONG y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - kHeight) / 2;
  WinSetWindowPos(frame, HWND_TOP, x, y, kWidth, kHeight, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
  WinSetFocus(HWND_DESKTOP, child);
  WinStartTimer(hab, child, kTimerId, 100);

  QMSG qmsg{};
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);

  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
