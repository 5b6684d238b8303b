#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/diagnostics.h"
#include "engine/core/shared_library.h"
#include "engine/core/system_limits.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms, so that a click is heard as the pieces touch
constexpr int kChannels = 32;
// SDL_mixer brings in a score of decoders and sound servers, so it is loaded with the sound device, after the
// first frame.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// The few functions of SDL_mixer that are used.
struct Mixer {
  SharedLibrary library{kMixerLibrary};
  decltype(&Mix_OpenAudio) OpenAudio = library.Find<decltype(OpenAudio)>("Mix_OpenAudio");
  decltype(&Mix_CloseAudio) CloseAudio = library.Find<decltype(CloseAudio)>("Mix_CloseAudio");
  decltype(&Mix_AllocateChannels) AllocateChannels =
      library.Find<decltype(AllocateChannels)>("Mix_AllocateChannels");
  decltype(&Mix_GroupAvailable) GroupAvailable = library.Find<decltype(GroupAvailable)>("Mix_GroupAvailable");
  decltype(&Mix_PlayChannel) PlayChannel = library.Find<decltype(PlayChannel)>("Mix_PlayChannel");
  decltype(&Mix_HaltChannel) HaltChannel = library.Find<decltype(HaltChannel)>("Mix_HaltChannel");
  decltype(&Mix_Volume) Volume = library.Find<decltype(Volume)>("Mix_Volume");
  decltype(&Mix_Pause) Pause = library.Find<decltype(Pause)>("Mix_Pause");
  decltype(&Mix_Resume) Resume = library.Find<decltype(Resume)>("Mix_Resume");
  decltype(&Mix_LoadWAV) LoadWAV = library.Find<decltype(LoadWAV)>("Mix_LoadWAV");
  decltype(&Mix_FreeChunk) FreeChunk = library.Find<decltype(FreeChunk)>("Mix_FreeChunk");
};

/// How long a game that ends waits for the sound server to let go of its device.
constexpr std::chrono::milliseconds kCloseWait{500};

/// Holds `open` for the rest of the run. Freed as the game exits, it could unload the mixer from under the
/// device's own thread, which still plays through it.
void KeepToTheEnd(std::shared_ptr<void> open) {
  static auto* const kKept = new std::vector<std::shared_ptr<void>>();  // never freed, on purpose
  kKept->push_back(std::move(open));
}

/// Runs `close` on a thread of its own, and waits for it a moment at most: a sound server that has stopped
/// answering keeps it waiting for good.
template <class Close>
void CloseAside(Close close) {
  auto job = std::make_shared<Close>(std::move(close));
  auto closed = std::make_shared<std::promise<void>>();
  const std::future<void> done = closed->get_future();
  try {
    std::thread([job, closed] {
      (*job)();
      closed->set_value();
    }).detach();
  } catch (const std::system_error& error) {
    KeepToTheEnd(std::move(job));
    return Log(fmt::format("the sound device is left open: {}", error.what()));
  }
  if (done.wait_for(kCloseWait) == std::future_status::timeout)
    Log("the sound device is left to close by itself: the sound server is slow to answer");
}

/// Silent, but keeps SDL's audio running to the end: stopping it takes a tenth of a second.
class StartedOutput final : public AudioOutput {
 public:
  ~StartedOutput() override {
    CloseAside([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
  }
};

/// Plays through SDL_mixer, whose device has been opened.
class MixerOutput final : public AudioOutput {
 public:
  explicit MixerOutput(std::unique_ptr<const Mixer> mixer) : mix_(std::move(mixer)) {
    mix_->AllocateChannels(kChannels);
  }

  ~MixerOutput() override {
    CloseAside([mix = std::move(mix_), chunks = std::move(chunks_)]() mutable {
      chunks.clear();
      mix->CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
  }

  Voice Start(const AudioClip& clip, bool loop, float volume) override {
    const int channel = mix_->GroupAvailable(-1);
    if (channel < 0) return 0;
    voices_.at(channel) = ++last_voice_;
    SetVolume(last_voice_, volume);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (chunk == nullptr) return 0;
    mix_->PlayChannel(channel, chunk, loop ? -1 : 0);
    return last_voice_;
  }

  void Stop(Voice voice) override {
    if (const auto channel = ChannelOf(voice)) mix_->HaltChannel(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (const auto channel = ChannelOf(voice))
      mix_->Volume(*channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  void SetPaused(bool paused) override { paused ? mix_->Pause(-1) : mix_->Resume(-1); }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == 0 || found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
  }

  /// The clip's samples, or null when they cannot be read just now: the clip was read whole as the game
  /// started, so what keeps it from being heard is the system, such as its limit on open files.
  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    Chunk& chunk = chunks_.try_emplace(clip.file, nullptr, mix_->FreeChunk).first->second;
    if (chunk) return chunk.get();
    errno = 0;
    chunk.reset(mix_->LoadWAV(clip.file.c_str()));
    if (!chunk)
      LogError(fmt::format("{} is not heard: {}", clip.file.string(), OpenFailure(errno, SDL_GetError())));
    return chunk.get();
  }

  std::unique_ptr<const Mixer> mix_;  // first in, last out: the chunks are freed by it
  std::map<std::filesystem::path, Chunk> chunks_;
  std::array<Voice, kChannels> voices_{};  // what each channel played last
  Voice last_voice_ = 0;
};

/// SDL_mixer, or null when it cannot be loaded, which leaves the game as silent as with no sound device.
std::unique_ptr<const Mixer> LoadMixer() {
  try {
    return std::make_unique<const Mixer>();
  } catch (const FatalError& error) {
    Log(fmt::format("no sound: {}", error.what()));
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(fmt::format("no sound device: {}", SDL_GetError()));
    return std::make_unique<AudioOutput>();
  }
  auto mixer = LoadMixer();
  if (!mixer) return std::make_unique<StartedOutput>();
  if (mixer->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    Log(fmt::format("the sound device is open, through {}", SDL_GetCurrentAudioDriver()));
    return std::make_unique<MixerOutput>(std::move(mixer));
  }
  Log(fmt::format("no sound device: {}", SDL_GetError()));
  return std::make_unique<StartedOutput>();
}

}  // namespace engine
