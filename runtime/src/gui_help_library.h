// The hook's part of the help bookkeeping.
#pragma once

// Hands the requested help library to the help instance when it differs from the current one, and
// makes it the current one whether or not a help instance exists.
void GuiSwitchHelpLibrary();
