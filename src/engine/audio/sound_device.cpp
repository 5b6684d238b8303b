#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/diagnostics.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms, so that a click is heard as the pieces touch
constexpr int kChannels = 32;

/// Silent, but keeps SDL's audio running to the end: stopping it takes a tenth of a second.
class StartedOutput : public AudioOutput {
 public:
  ~StartedOutput() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

/// Plays through SDL_mixer, whose device has been opened.
class MixerOutput final : public StartedOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(kChannels); }

  ~MixerOutput() override {
    chunks_.clear();
    Mix_CloseAudio();
  }

  Voice Start(const AudioClip& clip, bool loop, float volume) override {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    voices_.at(channel) = ++last_voice_;
    SetVolume(last_voice_, volume);
    Mix_PlayChannel(channel, ChunkOf(clip), loop ? -1 : 0);
    return last_voice_;
  }

  void Stop(Voice voice) override {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (const auto channel = ChannelOf(voice))
      Mix_Volume(*channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == 0 || found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    Chunk& chunk = chunks_.try_emplace(clip.file, nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!chunk) throw FatalError(fmt::format("{}: {}", clip.file.string(), Mix_GetError()));
    return chunk.get();
  }

  std::map<std::filesystem::path, Chunk> chunks_;
  std::array<Voice, kChannels> voices_{};  // what each channel played last
  Voice last_voice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerOutput>();
  }
  Log(fmt::format("no sound device: {}", SDL_GetError()));
  if (started) return std::make_unique<StartedOutput>();
  return std::make_unique<AudioOutput>();
}

}  // namespace engine
