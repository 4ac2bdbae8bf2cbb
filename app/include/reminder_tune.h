// The seven-tone reminder tune of start-up mode.
#pragma once

// Plays the tones one after another; returns when the last has ended (about 1.6 seconds).
void PlayReminderTune();
