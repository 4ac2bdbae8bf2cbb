// A control's state lives on the heap behind its QWL_USER window word: made at WM_CREATE, read by
// every later message, freed at WM_DESTROY.
#pragma once
#include <new>

#include "pm.h"

namespace pm::ctl {

// The state of `hwnd`; null before WM_CREATE stored it and after WM_DESTROY freed it.
template <typename State>
State* WindowState(HWND hwnd) {
  return static_cast<State*>(WinQueryWindowPtr(hwnd, QWL_USER));
}

// Makes a fresh state for `hwnd` and stores it; null when memory is short, and WM_CREATE should then
// refuse the window.
template <typename State>
State* CreateWindowState(HWND hwnd) {
  auto* state = new (std::nothrow) State;
  if (state) WinSetWindowPtr(hwnd, QWL_USER, state);
  return state;
}

// Clears the window word, so that messages after WM_DESTROY find no state, and frees the state.
template <typename State>
void DestroyWindowState(HWND hwnd, State* state) {
  WinSetWindowPtr(hwnd, QWL_USER, nullptr);
  delete state;
}

}  // namespace pm::ctl
