/*
 * Measures a baked sound when it is first asked for and keeps the result for the run.
 */
#include "engine/audio/audio.h"

#include <cerrno>
#include <map>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/app.h"
#include "engine/core/system_limits.h"
#include "engine/storage/asset_check.h"

namespace engine {
namespace {

struct LoadedClips {
  std::map<std::string, AudioClip> by_name;
};

AudioClip Measure(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  // Cleared so that an older error is not taken for the cause of a failed load.
  errno = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr) {
    // A limit of the system is no fault of the installation.
    if (const std::string limit = OpenFailure(errno, {}); !limit.empty())
      throw FatalError(fmt::format("cannot read the sound {}: {}", file.string(), limit));
    RefuseAsset(file, SDL_GetError());
  }
  SDL_FreeWAV(samples);
  // At 44,100 Hz, 2 channels and 16 bits this is 176,400, so 352,800 bytes last 2 seconds.
  const int bytes_a_second = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return {file, static_cast<float>(bytes) / static_cast<float>(bytes_a_second)};
}

}  // namespace

const AudioClip& LoadAudioClip(const std::string& name) {
  auto& clips = Shared<LoadedClips>().by_name;
  // `Measure` runs before the entry is made, so a failure leaves none behind. Later insertions do
  // not move a map's elements, which keeps returned references valid.
  if (!clips.contains(name))
    clips[name] = Measure(App::Current().config().assets / "sounds" / (name + ".wav"));
  return clips.at(name);
}

}  // namespace engine
