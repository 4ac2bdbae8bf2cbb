// The window text: the control keeps its own copy and answers the text queries from it.
#include <cstring>

#include "gui_alloc.h"
#include "picbutton_internal.h"
#include "picbutton_paint.h"

char* PicButtonCopyText(const char* text, ULONG length) {
  if (!text || length == 0) return nullptr;
  auto* copy = static_cast<char*>(GuiAlloc(length + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

MRESULT PicButtonSetWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  const auto* params = static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1));
  if (!params || !(params->fsStatus & WPM_TEXT)) return PicButtonPassOn(hwnd, WM_SETWINDOWPARAMS, mp1, mp2);
  GuiFree(data->text);
  // The length given, but not past the text's end.
  const ULONG length = params->pszText ? static_cast<ULONG>(strnlen(params->pszText, params->cchText)) : 0;
  data->text = PicButtonCopyText(params->pszText, length);
  PicButtonLayout(hwnd, data);
  WinInvalidateRect(hwnd, &data->rcContent, FALSE);
  return MRFROMLONG(TRUE);
}

MRESULT PicButtonQueryWindowParams(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  auto* params = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
  if (!params) return PicButtonPassOn(hwnd, WM_QUERYWINDOWPARAMS, mp1, mp2);
  const ULONG length = data->text ? static_cast<ULONG>(std::strlen(data->text)) : 0;
  if (params->fsStatus & WPM_TEXT) {
    // The text with its terminator, cut to the buffer (which keeps its terminator); cchText then
    // says how much was copied, as WinQueryWindowText reads it.
    ULONG copied = 0;
    if (data->text && params->pszText && params->cchText > 0) {
      copied = length < params->cchText ? length : params->cchText - 1;
      std::memcpy(params->pszText, data->text, copied);
      params->pszText[copied] = '\0';
    }
    params->cchText = copied;
    params->fsStatus &= ~WPM_TEXT;
  }
  if (params->fsStatus & WPM_CCHTEXT) {
    params->cchText = length;
    params->fsStatus &= ~WPM_CCHTEXT;
  }
  // A request the control answered in full is answered TRUE, as the platform's own windows do.
  const MRESULT rest = PicButtonPassOn(hwnd, WM_QUERYWINDOWPARAMS, mp1, mp2);
  return params->fsStatus == 0 ? MRFROMLONG(TRUE) : rest;
}
