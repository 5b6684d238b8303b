#include "engine/audio/audio.h"

#include <map>

#include <SDL.h>

#include "engine/app.h"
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
  if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr) RefuseAsset(file, SDL_GetError());
  SDL_FreeWAV(samples);
  const int bytes_a_second = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return {file, static_cast<float>(bytes) / static_cast<float>(bytes_a_second)};
}

}  // namespace

const AudioClip& LoadAudioClip(const std::string& name) {
  auto& clips = Shared<LoadedClips>().by_name;
  if (!clips.contains(name))
    clips[name] = Measure(App::Current().config().assets / "sounds" / (name + ".wav"));
  return clips.at(name);
}

}  // namespace engine
