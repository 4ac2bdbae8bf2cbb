// The calls that reach a dialog item by its id: messages, texts and numbers.
#include <cstdio>
#include <cstdlib>

#include "pm.h"

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  return item ? WinSendMsg(item, msg, mp1, mp2) : MRESULT{};
}

BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText) {
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  return item ? WinSetWindowText(item, pszText) : FALSE;
}

ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG lMaxText, PSZ pszText) {
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  if (!item) {
    if (pszText && lMaxText > 0) pszText[0] = '\0';
    return 0;
  }
  return static_cast<ULONG>(WinQueryWindowText(item, lMaxText, pszText));
}

BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned) {
  char text[8];
  if (fSigned)
    std::snprintf(text, sizeof text, "%d", static_cast<SHORT>(usValue));
  else
    std::snprintf(text, sizeof text, "%u", usValue);
  return WinSetDlgItemText(hwndDlg, idItem, text);
}

// The item's text as a number: optional blanks, a sign when fSigned, digits, optional blanks;
// FALSE when the text is anything else or the number does not fit.
BOOL WinQueryDlgItemShort(HWND hwndDlg, ULONG idItem, PSHORT pResult, BOOL fSigned) {
  char text[32];
  if (!pResult || WinQueryDlgItemText(hwndDlg, idItem, sizeof text, text) == 0) return FALSE;
  const char* at = text;
  while (*at == ' ') ++at;
  if (*at == '\0' || (!fSigned && *at == '-')) return FALSE;
  char* end = nullptr;
  const long value = std::strtol(at, &end, 10);
  if (end == at) return FALSE;
  while (*end == ' ') ++end;
  if (*end != '\0') return FALSE;
  if (fSigned ? (value < -32768 || value > 32767) : (value < 0 || value > 65535)) return FALSE;
  *pResult = static_cast<SHORT>(value);
  return TRUE;
}
