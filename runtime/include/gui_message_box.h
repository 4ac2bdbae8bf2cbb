// Message boxes for the application's questions and warnings, with a default caption chosen from
// the box style, and boxes whose text is a message of the program's message file.
#pragma once
#include <cstdint>

#include "gui_window_def.h"
#include "pm_types.h"

struct GuiString;

struct GuiBoxStyle {
  ULONG helpId;    // the box's window id (its help id); for GuiMessageFileBox also the message number
  ULONG boxStyle;  // MB_* buttons, icon, default button and modality
};

// Fills `style` with the two values and returns it.
GuiBoxStyle* GuiBoxStyleInit(GuiBoxStyle* style, ULONG helpId, ULONG boxStyle);
// A shared record with both fields 0: an OK box without icon, help id 0.
const GuiBoxStyle* GuiBoxStyleNone();

// Shows a modal box owned by the client of `owner` and returns the button that closed it (MBID_*;
// -1 when the box could not be shown). An empty or missing `caption` is replaced in place by a
// default: "Warning" for MB_WARNING, "Error" for MB_ERROR, the program's long name otherwise.
int16_t GuiMessageBox(const GuiWindowDef* owner, const GuiBoxStyle* style, GuiString* caption, const GuiString* text);
// GuiMessageBox with the text of message `style->helpId` (GuiMessageText) and the default caption.
int16_t GuiMessageFileBox(const GuiWindowDef* owner, const GuiBoxStyle* style);
