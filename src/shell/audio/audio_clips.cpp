/*
 * Reads the list of sounds into memory, loading every clip on the way, and finds entries by name.
 */
#include "shell/audio/audio_clips.h"

#include <algorithm>

#include "engine/storage/json.h"

namespace carrom {

AudioClipsSO::AudioClipsSO() {
  for (const engine::Json& sound : engine::LoadData("AudioData")["sounds"].Items()) {
    // The position of the matching name is cast to `AudioType`, so the names must stay in the
    // order of the enum.
    _audioClipsData.push_back({
        ._name = sound["name"].Text(),
        ._audioClip = &engine::LoadAudioClip(sound["clip"].Text()),
        ._isLoopable = sound["loop"].Bool(),
        .Type = static_cast<AudioType>(sound["type"].OneOf({"SFX", "MUSIC", "InGame"})),
        .volume = sound["volume"].Float(0, 1),
    });
  }
}

const AudioClipData* AudioClipsSO::Find(std::string_view name) const {
  // The result points into the vector, so adding or removing entries would leave earlier results
  // dangling.
  const auto found = std::ranges::find(_audioClipsData, name, &AudioClipData::_name);
  return found != _audioClipsData.end() ? &*found : nullptr;
}

}  // namespace carrom
