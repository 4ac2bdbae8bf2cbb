// The runtime messages: the private protocol between the runtime, the application and the controls.
#pragma once
#include "pm_types.h"

inline constexpr ULONG WM_GUIDATAINDEX = 0x1001;
inline constexpr ULONG WM_GUIGETWINDOW = 0x1002;
inline constexpr ULONG WM_GUIGETPROPERTY = 0x1003;
inline constexpr ULONG WM_GUISETPROPERTY = 0x1004;
inline constexpr ULONG WM_GUIWINDOWLOADED = 0x1005;
inline constexpr ULONG WM_GUIPARENTRESIZED = 0x1006;
inline constexpr ULONG WM_GUITHREADENDED = 0x1007;
inline constexpr ULONG WM_GUIQUERYQUIT = 0x1008;
inline constexpr ULONG WM_GUIQUERYHELP = 0x1009;
// The picture button's image messages.
inline constexpr ULONG WM_GUISETIMAGE = 0x100A;
inline constexpr ULONG WM_GUIQUERYIMAGE = 0x100B;
inline constexpr ULONG WM_GUISETIMAGEFLAGS = 0x100C;
inline constexpr ULONG WM_GUIQUERYIMAGEFLAGS = 0x100D;

// The generic property numbers, carried in the high 16 bits of a property request's first parameter
// (the control id in the low 16 bits). Numbers from 15 on belong to the control classes.
inline constexpr ULONG PROP_ID = 1;
inline constexpr ULONG PROP_PARENT = 2;
inline constexpr ULONG PROP_OWNER = 3;
inline constexpr ULONG PROP_X = 4;
inline constexpr ULONG PROP_Y = 5;
inline constexpr ULONG PROP_CX = 6;
inline constexpr ULONG PROP_CY = 7;
inline constexpr ULONG PROP_TEXT = 10;
inline constexpr ULONG PROP_VISIBLE = 11;
inline constexpr ULONG PROP_ENABLED = 12;
inline constexpr ULONG PROP_UPDATE = 13;
inline constexpr ULONG PROP_POINTER = 14;
