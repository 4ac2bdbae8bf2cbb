// Control references: a GuiControl found by id in a loaded window, and the forms that read and set
// its numbered properties through WM_GUIGETPROPERTY and WM_GUISETPROPERTY. Every form takes a
// GuiWindowDef as well (the layouts agree): the target is hwndFrame, the id the low 16 bits of
// resourceId. A reference with an empty handle reports GUIERR_NOT_CREATED and gives the form's
// empty result without sending anything.
#pragma once
#include <cstdint>

#include "gui_class_properties.h"
#include "gui_messages.h"
#include "gui_window_def.h"

struct GuiImage;
struct GuiString;

// Fills `control` for control `id` of `window`: found inside the window's client ("Frame") or the
// dialog itself; "Menu Bar" takes the frame's menu, "Sub Menu" and "Menu Item" the window itself (a
// menu's description), each addressing the item `id`. Other type names are only carried along (at
// most 23 characters). A missing control leaves the handles empty without a report.
GuiControl* GuiGetControl(const GuiWindowDef* window, GuiControl* control, ULONG id, const char* typeName);

// 16-bit properties: the low 16 bits of the answer, signed; a set passes the value zero-extended.
int16_t GuiGetProperty(const GuiControl* control, ULONG property);
intptr_t GuiSetProperty(const GuiControl* control, ULONG property, int16_t value);
// Text properties: a new GuiString with the text the window hands over (freed here); missing when it
// hands over none. A missing string sets the empty text.
GuiString* GuiGetTextProperty(GuiString* result, const GuiControl* control, ULONG property);
intptr_t GuiSetTextProperty(const GuiControl* control, ULONG property, const GuiString* text);
// Whole answers and values: 32-bit numbers, or addresses (pointer-sized on this host).
intptr_t GuiGetLongProperty(const GuiControl* control, ULONG property);
intptr_t GuiSetLongProperty(const GuiControl* control, ULONG property, intptr_t value);
// A new GuiImage: a copy of the reference whose address the window answers, else the empty one.
GuiImage* GuiGetImageProperty(GuiImage* result, const GuiControl* control, ULONG property);
// Real properties travel through an 8-byte buffer whose address is the second parameter.
double GuiGetRealProperty(const GuiControl* control, ULONG property);
intptr_t GuiSetRealProperty(const GuiControl* control, ULONG property, double value);

// The best description of any window: the desktop's and object window's definitions, the empty one
// for another process's window, a frame's client's own answer, else the window's WM_GUIGETWINDOW.
GuiWindowDef* GuiDescribeWindow(GuiWindowDef* def, HWND hwnd);
// The ancestor of `window` (or itself) that is a direct child of `parent`; the desktop when `window`
// does not lie inside `parent`. An empty window and the desktop are given back as they are.
HWND GuiOwnerWithin(HWND parent, HWND window);
