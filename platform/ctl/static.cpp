// WC_STATIC: text, group boxes, icons, bitmaps, system icons, rectangles and frames. Statics take
// no input: the pointer goes through them to the window below (HT_TRANSPARENT).
// A text "#n", or the template form (0xFF, then n low byte first), names the image: system pointer
// n for SS_SYSICON, the program's pointer or bitmap resource n for SS_ICON and SS_BITMAP. Images the
// static loaded are its own and go with it; images given with SM_SETHANDLE stay the giver's.
#include <cstdlib>

#include "ctl/button_look.h"
#include "ctl/control_procedures.h"
#include "ctl/static_state.h"
#include "ctl/window_state.h"
#include "pm_bitmap.h"
#include "pm_dialog.h"
#include "pm_font.h"
#include "pm_pointer.h"

namespace pm::ctl {
namespace {

using namespace button_look;

void Redraw(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

// The template form of an image's text: this marker, then the id's low and high bytes (the high
// byte 0 may be the text's end).
constexpr unsigned char kResourceMarker = 0xFF;

// The id in a "#n" or marker-form text, 0 when the text is neither.
LONG ResourceNumber(const std::string& text) {
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == kResourceMarker) {
    const auto high = text.size() > 2 ? static_cast<unsigned char>(text[2]) : 0;
    return static_cast<unsigned char>(text[1]) | high << 8;
  }
  if (text.size() < 2 || text[0] != '#') return 0;
  char* end = nullptr;
  const long n = std::strtol(text.c_str() + 1, &end, 10);
  return (end && *end == '\0' && n > 0) ? static_cast<LONG>(n) : 0;
}

void LoadImage(StaticState& state, ULONG kind) {
  const LONG id = ResourceNumber(state.text);
  if (!id) return;
  if (kind == SS_SYSICON) {
    state.handle = WinQuerySysPointer(HWND_DESKTOP, id, FALSE);
  } else if (kind == SS_ICON) {
    state.handle = WinLoadPointer(HWND_DESKTOP, 0, static_cast<ULONG>(id));
    state.owned = state.handle != 0;
  } else if (kind == SS_BITMAP) {
    const HPS desktop = WinGetPS(HWND_DESKTOP);
    state.handle = GpiLoadBitmap(desktop, 0, static_cast<ULONG>(id), 0, 0);
    WinReleasePS(desktop);
    state.owned = state.handle != 0;
  }
}

void ReleaseImage(HWND hwnd, StaticState& state) {
  if (state.owned) {
    if (StaticKind(WinQueryWindowULong(hwnd, QWL_STYLE)) == SS_BITMAP)
      GpiDeleteBitmap(state.handle);
    else
      WinDestroyPointer(state.handle);
  }
  state.handle = 0;
  state.owned = false;
}

MRESULT Create(HWND hwnd, MPARAM mp2) {
  auto* state = CreateWindowState<StaticState>(hwnd);
  if (!state) return MRFROMLONG(TRUE);
  const auto* create = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  if (create && create->pszText) state->text = create->pszText;
  if (create) LoadImage(*state, StaticKind(create->flStyle));
  return nullptr;
}

}  // namespace

MRESULT StaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp2);
  StaticState* state = WindowState<StaticState>(hwnd);
  if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_DESTROY:
      ReleaseImage(hwnd, *state);
      DestroyWindowState(hwnd, state);
      return nullptr;
    case WM_PAINT: PaintStatic(hwnd, *state); return nullptr;
    case WM_SETWINDOWPARAMS:
      if (!SetTextParams(state->text, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)))) return MRFROMLONG(FALSE);
      Redraw(hwnd);
      return MRFROMLONG(TRUE);
    case WM_QUERYWINDOWPARAMS:
      return MRFROMLONG(QueryTextParams(state->text, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1))));
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: Redraw(hwnd); return nullptr;
    case WM_HITTEST: return MRFROMLONG(static_cast<ULONG>(HT_TRANSPARENT));
    case WM_QUERYDLGCODE: return MRFROMLONG(DLGC_STATIC);
    case WM_MATCHMNEMONIC: {
      // A label's mnemonic; the dialog hands the focus on to the item it labels.
      const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
      const bool label = StaticKind(style) == SS_TEXT && (style & DT_MNEMONIC);
      return MRFROMLONG(label && MatchesMnemonic(state->text, CHAR1FROMMP(mp1)));
    }
    case SM_SETHANDLE:
      ReleaseImage(hwnd, *state);
      state->handle = LONGFROMMP(mp1);
      Redraw(hwnd);
      return MRFROMLONG(TRUE);
    case SM_QUERYHANDLE: return MRFROMLONG(state->handle);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
