/*
 * Converts typed UTF-8 to code page 437 and makes key events out of such characters.
 */
#include "screen/typed_text.h"

#include "base/alarm_tones.h"
#include "base/code_page_utf8.h"
#include "screen/pc_keyboard.h"

namespace pm::screen {

std::string TypedText(std::string_view utf8, ScreenBackend& backend) {
  size_t lacking = 0;
  std::string text = base::Utf8ToCp437(utf8, &lacking);
  if (lacking)
    for (const base::AlarmTone& tone : base::AlarmTones(WA_WARNING)) backend.Beep(tone.frequency, tone.milliseconds);
  return text;
}

std::vector<InputEvent> CharacterKeys(std::string_view cp437) {
  std::vector<InputEvent> keys;
  for (const char c : cp437) {
    // The cast keeps codes above 127 positive where char is signed: 0x82 is stored as 130, not
    // -126.
    const PmKey typed{0, 0, static_cast<uint8_t>(c)};
    keys.push_back(KeyEvent(typed, 0, false));
    keys.push_back(KeyEvent(typed, 0, true));
  }
  return keys;
}

}  // namespace pm::screen
