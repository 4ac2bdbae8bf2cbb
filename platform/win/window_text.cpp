// Window text through WM_SETWINDOWPARAMS / WM_QUERYWINDOWPARAMS.
#include "win/window_text.h"

#include <algorithm>
#include <cstring>

#include "win/errors.h"
#include "win/message_delivery.h"
#include "win/top_levels.h"
#include "win/window_access.h"

namespace pm::win {

LONG CopyText(const std::string& text, LONG cchMax, PCHAR buffer) {
  if (!buffer || cchMax <= 0) return 0;
  const LONG n = std::min<LONG>(static_cast<LONG>(text.size()), cchMax - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

std::optional<std::string_view> TextOfParams(const WNDPARAMS* params) {
  if (!params || !(params->fsStatus & WPM_TEXT)) return std::nullopt;
  if (!params->pszText) return std::string_view();
  return std::string_view(params->pszText, strnlen(params->pszText, params->cchText));
}

BOOL AnswerTextQuery(const std::string& text, WNDPARAMS* params) {
  if (!params) return FALSE;
  const ULONG wanted = params->fsStatus;
  if (wanted & WPM_TEXT) {
    params->cchText = static_cast<ULONG>(CopyText(text, static_cast<LONG>(params->cchText), params->pszText));
  } else if (wanted & WPM_CCHTEXT) {
    params->cchText = static_cast<ULONG>(text.size());
  }
  if (wanted & WPM_CBCTLDATA) params->cbCtlData = 0;
  if (wanted & WPM_CBPRESPARAMS) params->cbPresParams = 0;
  return TRUE;
}

MRESULT TextWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* window = Lookup(hwnd);
  if (!window) return nullptr;
  switch (msg) {
    case WM_CREATE: {
      const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      window->text = create && create->pszText ? create->pszText : "";
      return nullptr;
    }
    case WM_SETWINDOWPARAMS: {
      const std::optional<std::string_view> text = TextOfParams(static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
      if (!text) return MRFROMLONG(FALSE);
      window->text.assign(*text);
      if (IsRootWindow(window->parent)) TopLevelsChanged();
      return MRFROMLONG(TRUE);
    }
    case WM_QUERYWINDOWPARAMS:
      return MRFROMLONG(AnswerTextQuery(window->text, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1))));
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::win

using namespace pm::win;

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  if (!Require(hwnd)) return FALSE;
  const std::string text = pszText ? pszText : "";
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT;
  params.cchText = static_cast<ULONG>(text.size());
  params.pszText = const_cast<PSZ>(text.c_str());
  return LONGFROMMR(WinSendMsg(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&params), MPVOID)) ? TRUE : FALSE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer) {
  if (!Require(hwnd)) return 0;
  if (pchBuffer && cchBufferMax > 0) pchBuffer[0] = '\0';
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT;
  params.cchText = cchBufferMax > 0 ? static_cast<ULONG>(cchBufferMax) : 0;
  params.pszText = pchBuffer;
  if (!LONGFROMMR(WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&params), MPVOID))) return 0;
  return static_cast<LONG>(params.cchText);
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  if (!Require(hwnd)) return 0;
  WNDPARAMS params{};
  params.fsStatus = WPM_CCHTEXT;
  if (!LONGFROMMR(WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&params), MPVOID))) return 0;
  return static_cast<LONG>(params.cchText);
}
