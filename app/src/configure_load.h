// Filling the Configure dialog when it has loaded.
#pragma once

// Centres the dialog, lists every event of the data file in descending order of its line (each item
// with its own copy of the record), places the headings, and leaves the fields and Delete disabled.
void LoadConfigureList();
