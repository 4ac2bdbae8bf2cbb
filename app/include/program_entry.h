// The program's body, which main runs: join the window system, register the window classes, decide
// the mode and date, load and run the main window, leave the window system.
#pragma once

// The program's exit code, always 0.
int RunKestrova2(int argc, char** argv);

// GUIBUTTON, GUIENTRYFIELD, GUILISTBOX, GUISTATIC, GUIPICBUTTON and the main window's client "Frame1".
void RegisterWindowClasses();
