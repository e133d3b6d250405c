/*
 * Opens an SDL playback device and keeps its queue topped up from the game's mixer. Open picks the
 * drivers, starts SDL's audio subsystem, opens the device and unpauses it; a failure on the way
 * logs one line and returns null with no subsystem left running. Pump then measures the queue and
 * renders only the shortfall.
 */
#include "frontend/AudioOutput.h"

#include <SDL.h>

#include <ostream>
#include <span>

#include "engine/audio/AudioMixer.h"
#include "frontend/DriverChoice.h"

namespace frontend {

namespace {
constexpr int kChannels = 2;
constexpr std::size_t kBytesPerFrame = sizeof(float) * kChannels;
}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(std::ostream& log) {
  const std::optional<std::string> drivers = DriverChoice::AudioDrivers(DriverChoice::Look());
  if (drivers && drivers->empty()) {
    log << "dicehop: no sound device; playing silently\n";
    return nullptr;
  }
  // SDL reads this hint while the audio subsystem starts, so it has to be set before the init
  // call.
  if (drivers) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers->c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log << "dicehop: no sound (" << SDL_GetError() << "); playing silently\n";
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued from the game thread
  // With no obtained spec and no allowed changes, SDL converts for the hardware itself, so the
  // queue stays stereo float and kBytesPerFrame holds.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    log << "dicehop: no sound device (" << SDL_GetError() << "); playing silently\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioOutput>(new AudioOutput(device));
}

AudioOutput::~AudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t AudioOutput::queuedFrames() const { return SDL_GetQueuedAudioSize(device_) / kBytesPerFrame; }

void AudioOutput::Pump(engine::AudioMixer& mixer) {
  const auto target = static_cast<std::size_t>(kQueueAheadSeconds * kSampleRate);
  const std::size_t queued = queuedFrames();
  if (queued >= target) return;
  // The target is 0.1 * 48000 = 4800 frames; with 3000 queued, 1800 frames or 3600 floats are
  // rendered.
  const std::size_t frames = target - queued;
  buffer_.resize(frames * kChannels);
  mixer.Render(std::span<float>(buffer_), kSampleRate);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * kBytesPerFrame));
}

}  // namespace frontend
