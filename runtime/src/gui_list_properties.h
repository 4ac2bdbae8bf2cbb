// The class properties list boxes and combination boxes share: item count, selection, top index.
#pragma once
#include <optional>

#include "pm_win.h"

std::optional<MRESULT> GuiListGetProperty(HWND hwnd, ULONG property);
std::optional<MRESULT> GuiListSetProperty(HWND hwnd, ULONG property, MPARAM value);
