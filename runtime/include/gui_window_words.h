// Where the runtime keeps its per-window data among a window's words. Addresses are pointer-sized on
// this host, so each layout widens its address fields in place and moves what follows them; the
// 16-bit fields keep their offsets.
#pragma once
#include "pm_types.h"

// GuiWindowWords: the runtime's words of every runtime control class, at the window's data index
// (the platform class's own window-data size). Position and size at creation as 16-bit values, the
// image handle a static or button loaded for itself (0 for none; destroyed with the window), then
// `pointerImage`: the address of the window's heap GuiImage for PROP_POINTER, or null. 16 bytes on a
// 32-bit host, 20 here.
inline constexpr LONG GUI_WW_X = 0;
inline constexpr LONG GUI_WW_Y = 2;
inline constexpr LONG GUI_WW_CX = 4;
inline constexpr LONG GUI_WW_CY = 6;
inline constexpr LONG GUI_WW_IMAGE = 8;
inline constexpr LONG GUI_WW_POINTER_IMAGE = 12;
inline constexpr ULONG GUI_WINDOW_WORDS_SIZE = GUI_WW_POINTER_IMAGE + sizeof(void*);

// The picture button's words: four unused bytes, the address of its per-window data, then the
// runtime's words, whose offset is the button's data index (8 on a 32-bit host, 12 here).
inline constexpr LONG GUI_PICBUTTON_DATA_WORD = 4;
inline constexpr LONG GUI_PICBUTTON_DATA_INDEX = GUI_PICBUTTON_DATA_WORD + sizeof(void*);
inline constexpr ULONG GUI_PICBUTTON_WINDOW_WORDS_SIZE = GUI_PICBUTTON_DATA_INDEX + GUI_WINDOW_WORDS_SIZE;
