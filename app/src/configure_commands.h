// The Configure dialog's five commands, one for each push button along its bottom.
#pragma once

// A new event at the end of the list, selected; a box says so when the list is full.
void AddEvent();
// The selected event, once the user has confirmed it.
void DeleteEvent();
// Writes every event in the list's order and ends the dialog; when the file cannot be written the
// file error box is shown and the dialog stays, with every edit, for another try or Abort Changes.
// When another program has saved the file since the dialog read it, the user is asked first; No
// keeps the dialog and every edit.
void SaveAndExit();
// Ends the dialog without writing.
void AbortChanges();
// The list in descending order of its lines, nothing selected.
void ResortList();
