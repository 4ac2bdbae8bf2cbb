#include "dialog_probe.h"

#include <cctype>
#include <cstring>
#include <map>

#include "dialog_test_ids.h"

namespace pm::harness {
namespace {

std::map<HWND, ProbeRecord> records;

ULONG KindOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE) & PROBE_KIND_MASK; }

ULONG CodeOf(ULONG kind) {
  switch (kind) {
    case PROBE_PUSH: return DLGC_BUTTON | DLGC_PUSHBUTTON;
    case PROBE_DEFAULT: return DLGC_BUTTON | DLGC_PUSHBUTTON | DLGC_DEFAULT;
    case PROBE_RADIO: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case PROBE_STATIC: return DLGC_STATIC;
    case PROBE_EDIT: return DLGC_ENTRYFIELD;
    default: return 0;
  }
}

bool MatchesMnemonic(const std::string& text, UCHAR character) {
  const size_t tilde = text.find('~');
  return tilde != std::string::npos && tilde + 1 < text.size() &&
         std::toupper(static_cast<UCHAR>(text[tilde + 1])) == std::toupper(character);
}

bool EditKeeps(MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (flags & (KC_KEYUP | KC_ALT | KC_CTRL)) return false;
  if (flags & KC_VIRTUALKEY) return SHORT2FROMMP(mp2) == VK_LEFT || SHORT2FROMMP(mp2) == VK_RIGHT;
  return (flags & KC_CHAR) != 0;
}

MRESULT ProbeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      ProbeRecord& record = records[hwnd];
      const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      record.text = create->pszText ? create->pszText : "";
      if (const BYTE* data = static_cast<const BYTE*>(PVOIDFROMMP(mp1))) {
        USHORT length = 0;
        std::memcpy(&length, data, sizeof length);
        record.ctlData.assign(data, data + length);
      }
      return 0;
    }
    case WM_QUERYDLGCODE: return MRFROMLONG(CodeOf(KindOf(hwnd)));
    case WM_MATCHMNEMONIC: return MRFROMLONG(MatchesMnemonic(records[hwnd].text, CHAR1FROMMP(mp1)));
    case BM_CLICK:
      ++records[hwnd].clicks;
      if (KindOf(hwnd) == PROBE_RADIO) {  // an automatic radio button: the one checked of its siblings
        for (auto& [other, record] : records)
          if (WinQueryWindow(other, QW_PARENT) == WinQueryWindow(hwnd, QW_PARENT)) record.checked = other == hwnd;
      }
      if (CodeOf(KindOf(hwnd)) & DLGC_PUSHBUTTON)
        WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_COMMAND, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      return 0;
    case BM_QUERYCHECK: return MRFROMSHORT(records[hwnd].checked ? 1 : 0);
    case BM_SETDEFAULT: {
      const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE) & ~PROBE_KIND_MASK;
      WinSetWindowULong(hwnd, QWL_STYLE, style | (SHORT1FROMMP(mp1) ? PROBE_DEFAULT : PROBE_PUSH));
      return MRFROMLONG(TRUE);
    }
    case WM_CHAR:
      if (KindOf(hwnd) == PROBE_EDIT && EditKeeps(mp1, mp2)) return MRFROMLONG(TRUE);
      break;
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void RegisterProbeClass(HAB hab) {
  records.clear();
  WinRegisterClass(hab, kProbeClass, ProbeProc, 0, 0);
}

ProbeRecord& Probe(HWND hwnd) { return records[hwnd]; }

}  // namespace pm::harness
