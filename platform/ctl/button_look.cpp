// Colours, bevels, focus emphasis, text and notifications shared by the simple controls.
#include "ctl/button_look.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "pm_presparam.h"
#include "win/window_text.h"

namespace pm::ctl::button_look {

LONG PartColour(HWND hwnd, ULONG ppRgb, LONG sysColour) {
  LONG value = 0;
  ULONG found = 0;
  if (WinQueryPresParam(hwnd, ppRgb, ppRgb + 1, &found, sizeof value, &value, QPF_ID2COLORINDEX) == sizeof value)
    return value;
  return WinQuerySysColor(HWND_DESKTOP, sysColour, 0);
}

void UseRgbColours(HPS hps) { GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr); }

void DrawLine(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, LONG colour) {
  GpiSetColor(hps, colour);
  const POINTL from{x0, y0};
  const POINTL to{x1, y1};
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

RECTL DrawBevel(HPS hps, const RECTL& rect, LONG width, bool sunken) {
  const LONG light = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0);
  const LONG dark = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0);
  const LONG topLeft = sunken ? dark : light;
  const LONG bottomRight = sunken ? light : dark;
  RECTL r = rect;
  for (LONG i = 0; i < width && r.xRight - r.xLeft > 1 && r.yTop - r.yBottom > 1; ++i) {
    const LONG right = r.xRight - 1;
    const LONG top = r.yTop - 1;
    DrawLine(hps, r.xLeft, r.yBottom, r.xLeft, top, topLeft);
    DrawLine(hps, r.xLeft, top, right, top, topLeft);
    DrawLine(hps, right, top - 1, right, r.yBottom, bottomRight);
    DrawLine(hps, right, r.yBottom, r.xLeft + 1, r.yBottom, bottomRight);
    r = Deflate(r, 1);
  }
  return r;
}

void DrawOutline(HPS hps, const RECTL& rect, LONG colour) {
  if (rect.xRight <= rect.xLeft || rect.yTop <= rect.yBottom) return;
  GpiSetColor(hps, colour);
  const POINTL corner{rect.xLeft, rect.yBottom};
  const POINTL opposite{rect.xRight - 1, rect.yTop - 1};
  GpiMove(hps, &corner);
  GpiBox(hps, DRO_OUTLINE, &opposite, 0, 0);
}

void DrawFocusOutline(HPS hps, const RECTL& rect, LONG colour) {
  GpiSetLineType(hps, LINETYPE_ALTERNATE);
  DrawOutline(hps, rect, colour);
  GpiSetLineType(hps, LINETYPE_SOLID);
}

RECTL Deflate(const RECTL& rect, LONG by) {
  return {rect.xLeft + by, rect.yBottom + by, rect.xRight - by, rect.yTop - by};
}

bool SetTextParams(std::string& text, const WNDPARAMS* params) {
  const std::optional<std::string_view> given = win::TextOfParams(params);
  if (given) text.assign(*given);
  return given.has_value();
}

bool QueryTextParams(const std::string& text, WNDPARAMS* params) { return win::AnswerTextQuery(text, params); }

bool MatchesMnemonic(const std::string& text, UCHAR character) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '~') continue;
    if (text[i + 1] == '~') {
      ++i;  // "~~" is a drawn tilde, not a marker
      continue;
    }
    return character != 0 && std::toupper(static_cast<unsigned char>(text[i + 1])) == std::toupper(character);
  }
  return false;
}

MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2) {
  const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  if (!owner) return nullptr;
  return WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code), mp2);
}

}  // namespace pm::ctl::button_look
