#include "screen/sdl_sound.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace pm::screen {

SdlTone::~SdlTone() { Close(); }

void SdlTone::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  tried_ = false;
}

bool SdlTone::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 11 ms: the tone ends close to when the call returns
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  sampleRate_ = got.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::vector<int16_t> SdlTone::SquareWave(ULONG frequency, ULONG durationMilliseconds, int sampleRate) {
  const size_t count = static_cast<size_t>(static_cast<uint64_t>(sampleRate) * durationMilliseconds / 1000);
  const size_t fade = std::min(static_cast<size_t>(sampleRate) * kFadeMilliseconds / 1000, count / 2);
  std::vector<int16_t> samples(count);
  // Sample i lies in half period i * 2 * frequency / rate (integers: no drift over a long tone);
  // the wave is high in the even ones.
  const uint64_t rate = static_cast<uint64_t>(sampleRate);
  for (size_t i = 0; i < count; ++i) {
    const bool high = (i * 2 * frequency / rate) % 2 == 0;
    const size_t edge = std::min(i, count - 1 - i);
    const double gain = edge < fade ? static_cast<double>(edge) / static_cast<double>(fade) : 1.0;
    samples[i] = static_cast<int16_t>((high ? kAmplitude : -kAmplitude) * gain);
  }
  return samples;
}

void SdlTone::Play(ULONG frequency, ULONG durationMilliseconds) {
  const Uint64 start = SDL_GetTicks64();
  if (Open()) {
    const std::vector<int16_t> samples = SquareWave(frequency, durationMilliseconds, sampleRate_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  }
  // Sleep out the tone's length, then until the device has taken the last samples (a device that
  // plays slower than real time cannot hold the caller for more than a second beyond it).
  SDL_Delay(durationMilliseconds);
  const Uint64 limit = start + durationMilliseconds + 1000;
  while (device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < limit) SDL_Delay(2);
}

}  // namespace pm::screen
