#include "platform/sdl/sdl_beeper.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace twig {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kToneHertz = 800;
constexpr int kToneMilliseconds = 250;
constexpr std::int16_t kAmplitude = 6000;
// Past the queue's end the device still holds a buffer or two of sound.
constexpr int kDrainMilliseconds = 100;

std::vector<std::int16_t> SquareWave(int sample_rate) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(sample_rate) * kToneMilliseconds /
                                    1000);
  const std::size_t half_period = static_cast<std::size_t>(sample_rate) / (2 * kToneHertz);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i / half_period) % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  return samples;
}

// The sound libraries under SDL write their complaints about a missing device straight to stderr,
// where they would bury the program's own messages; a bell is not worth them. Nothing else writes
// to stderr while the device is being opened.
class StderrSilenced {
 public:
  StderrSilenced() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;
  ~StderrSilenced() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }

 private:
  int saved_ = -1;
};

}  // namespace

SdlBeeper::~SdlBeeper() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
  }
  if (audio_ == Audio::Started) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlBeeper::Beep() {
  if (device_ == 0 && !OpenDevice()) {
    return;
  }
  // Bells rung faster than they sound are not stored up to ring on long after the keys.
  const auto bytes = static_cast<Uint32>(tone_.size() * sizeof(std::int16_t));
  if (SDL_GetQueuedAudioSize(device_) < bytes) {
    SDL_QueueAudio(device_, tone_.data(), bytes);
    quiet_since_.reset();
  }
}

std::optional<int> SdlBeeper::CloseWhenQuiet() {
  if (device_ == 0) {
    return std::nullopt;
  }
  const Uint64 now = SDL_GetTicks64();
  if (SDL_GetQueuedAudioSize(device_) > 0) {
    quiet_since_.reset();
    return kDrainMilliseconds;
  }
  if (!quiet_since_) {
    quiet_since_ = now;
  }
  const Uint64 quiet_for = now - *quiet_since_;
  if (quiet_for < kDrainMilliseconds) {
    return static_cast<int>(kDrainMilliseconds - quiet_for);
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  quiet_since_.reset();
  return std::nullopt;
}

bool SdlBeeper::OpenDevice() {
  const StderrSilenced quiet;
  if (audio_ == Audio::NotStarted) {
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? Audio::Started : Audio::Missing;
  }
  if (audio_ == Audio::Missing) {
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    audio_ = Audio::Missing;  // no device now is no device for the rest of the session
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  tone_ = SquareWave(obtained.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

}  // namespace twig
