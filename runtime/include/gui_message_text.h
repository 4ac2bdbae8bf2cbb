// Texts for message boxes: numbered messages of the program's message file and string resources.
#pragma once
#include "pm_types.h"

struct GuiString;

// A new GuiString with message `number` of the message file in use (GuiAppSetMessageFile), without
// its trailing line breaks; missing when the message cannot be read or is longer than 1023 characters.
GuiString* GuiMessageText(GuiString* result, ULONG number);
// A new GuiString with string resource `id` of `module` (0: the program), at most 257 characters;
// the empty text when there is none.
GuiString* GuiLoadString(GuiString* result, ULONG id, HMODULE module);
