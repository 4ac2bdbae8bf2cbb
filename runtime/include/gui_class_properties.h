// Property numbers of the runtime control classes, from 15 on (the generic ones are in
// gui_messages.h). The same number means different things in different classes.
#pragma once
#include "pm_types.h"

// GUISCROLLBAR
inline constexpr ULONG PROP_RANGE_LOW = 15;
inline constexpr ULONG PROP_RANGE_HIGH = 16;
inline constexpr ULONG PROP_POSITION = 17;
// GUIMLE and GUIENTRYFIELD
inline constexpr ULONG PROP_TEXT_LIMIT = 15;
inline constexpr ULONG PROP_SEL_START = 16;
inline constexpr ULONG PROP_SEL_END = 17;
// GUILISTBOX and GUICOMBOBOX
inline constexpr ULONG PROP_ITEM_COUNT = 15;
inline constexpr ULONG PROP_SELECTION = 16;
inline constexpr ULONG PROP_TOP_INDEX = 17;
// GUIBUTTON
inline constexpr ULONG PROP_CHECK_STATE = 15;
inline constexpr ULONG PROP_DEFAULT_BUTTON = 17;
