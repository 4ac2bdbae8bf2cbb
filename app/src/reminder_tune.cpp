// PlayReminderTune: five rising tones, a step back and a long high one.
#include "reminder_tune.h"

#include "gui_beep.h"

namespace {

struct Tone {
  ULONG frequency;  // Hz
  ULONG duration;   // ms
};

constexpr Tone ReminderTune[] = {{400, 100}, {500, 100}, {600, 100}, {700, 100}, {800, 100}, {600, 100}, {800, 1000}};

}  // namespace

void PlayReminderTune() {
  for (const Tone& tone : ReminderTune) GuiBeep(tone.frequency, tone.duration);
}
