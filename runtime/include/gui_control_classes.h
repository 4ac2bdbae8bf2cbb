// The runtime control classes: copies of the platform's control classes with the runtime's window
// words after the platform's own, answering the runtime messages and their class properties
// (gui_class_properties.h); statics and buttons load their images from the owner's resource module.
// Each registration answers the platform's success flag.
#pragma once
#include "pm_win.h"

inline constexpr PCSZ GUI_CLASS_STATIC = "GUISTATIC";
inline constexpr PCSZ GUI_CLASS_SCROLLBAR = "GUISCROLLBAR";
inline constexpr PCSZ GUI_CLASS_MLE = "GUIMLE";
inline constexpr PCSZ GUI_CLASS_LISTBOX = "GUILISTBOX";
inline constexpr PCSZ GUI_CLASS_ENTRYFIELD = "GUIENTRYFIELD";
inline constexpr PCSZ GUI_CLASS_COMBOBOX = "GUICOMBOBOX";
inline constexpr PCSZ GUI_CLASS_BUTTON = "GUIBUTTON";

BOOL GuiRegisterStatic(HAB hab);
BOOL GuiRegisterScrollBar(HAB hab);
BOOL GuiRegisterMle(HAB hab);
BOOL GuiRegisterListBox(HAB hab);
BOOL GuiRegisterEntryField(HAB hab);
BOOL GuiRegisterComboBox(HAB hab);
BOOL GuiRegisterButton(HAB hab);

// The class procedures.
MRESULT GuiStaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiScrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiMleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiEntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GuiButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
