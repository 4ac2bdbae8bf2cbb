// Two copies of the program, or another program, may save the data file while the Configure dialog
// is open. The dialog notes which file it listed; Save & Exit asks before it overwrites another one.
#pragma once

// Notes the data file as it is now, just before the dialog reads it.
void NoteListedDataFile();

// True when the data file is still the one the dialog listed, or when the user, asked in a box
// owned by the dialog, agrees to overwrite the newer file (which is then taken as the listed one,
// so that another try after a failed save does not ask again).
bool MayOverwriteDataFile();
