// Window words: the class's window data at byte offsets, and the reserved words at negative indices.
#include <cstring>

#include "win/errors.h"
#include "win/top_levels.h"
#include "win/window_access.h"

using namespace pm::win;

namespace {

template <typename T>
bool ReadData(const Window& window, LONG index, T& value) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > window.words.size()) return false;
  std::memcpy(&value, window.words.data() + index, sizeof(T));
  return true;
}

template <typename T>
bool WriteData(Window& window, LONG index, T value) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > window.words.size()) return false;
  std::memcpy(window.words.data() + index, &value, sizeof(T));
  return true;
}

USHORT* ReservedShort(Window& window, LONG index) {
  switch (index) {
    case QWS_ID: return &window.id;
    case QWS_FLAGS: return &window.frameFlags;
    case QWS_RESULT: return &window.result;
    default: return nullptr;
  }
}

LONG* ReservedRestore(Window& window, LONG index) {
  switch (index) {
    case QWS_XRESTORE: return &window.restore.x;
    case QWS_YRESTORE: return &window.restore.y;
    case QWS_CXRESTORE: return &window.restore.cx;
    case QWS_CYRESTORE: return &window.restore.cy;
    default: return nullptr;
  }
}

}  // namespace

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  switch (index) {
    case QWL_STYLE:
      // Visibility changes only through WinShowWindow; every other bit is the caller's.
      window->style = ul;
      if (IsRootWindow(window->parent)) TopLevelsChanged();
      return TRUE;
    case QWL_HWNDFOCUSSAVE: window->focusSave = ul; return TRUE;
    case QWL_DEFBUTTON: window->defaultButton = ul; return TRUE;
    default: return WriteData(*window, index, ul) ? TRUE : Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  }
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  switch (index) {
    case QWL_STYLE: return window->style;
    case QWL_HMQ: return window->queue;
    case QWL_HWNDFOCUSSAVE: return window->focusSave;
    case QWL_DEFBUTTON: return window->defaultButton;
    default: {
      ULONG value = 0;
      return ReadData(*window, index, value) ? value : Fail<ULONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
    }
  }
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (USHORT* word = ReservedShort(*window, index)) {
    *word = us;
    return TRUE;
  }
  if (LONG* word = ReservedRestore(*window, index)) {
    *word = static_cast<SHORT>(us);
    return TRUE;
  }
  return WriteData(*window, index, us) ? TRUE : Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  if (USHORT* word = ReservedShort(*window, index)) return *word;
  if (LONG* word = ReservedRestore(*window, index)) return static_cast<USHORT>(*word);
  USHORT value = 0;
  return ReadData(*window, index, value) ? value : Fail<USHORT>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (index == QWP_PFNWP) {
    if (!p) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
    window->procedure = reinterpret_cast<PFNWP>(p);
    return TRUE;
  }
  return WriteData(*window, index, p) ? TRUE : Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  Window* window = Require(hwnd);
  if (!window) return nullptr;
  if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(window->procedure);
  PVOID value = nullptr;
  return ReadData(*window, index, value) ? value : Fail<PVOID>(PMERR_PARAMETER_OUT_OF_RANGE, nullptr);
}
