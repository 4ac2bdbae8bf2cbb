// Tones through SDL audio: a square wave with a short fade at both ends, so that it does not click.
// Where no audio device can be opened the tone's time passes in silence.
#pragma once
#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

#include "pm_types.h"

namespace pm::screen {

class SdlTone {
 public:
  SdlTone() = default;
  SdlTone(const SdlTone&) = delete;
  SdlTone& operator=(const SdlTone&) = delete;
  ~SdlTone();

  // Returns when the tone has been heard (or its time has passed).
  void Play(ULONG frequency, ULONG durationMilliseconds);
  // Closes the device and SDL's audio (before SDL_Quit); a later tone opens them again.
  void Close();

  static constexpr int kSampleRate = 48000;
  static constexpr int kFadeMilliseconds = 4;
  static constexpr int16_t kAmplitude = 6000;  // a moderate level: about a fifth of full scale

  // The samples of one tone at `sampleRate` (mono, signed 16-bit).
  static std::vector<int16_t> SquareWave(ULONG frequency, ULONG durationMilliseconds, int sampleRate);

 private:
  bool Open();  // true when a device is there to play on

  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = kSampleRate;
};

}  // namespace pm::screen
