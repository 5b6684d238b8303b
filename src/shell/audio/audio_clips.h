// The list of the game's sounds: assets/data/AudioData.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace carrom {

/// Which setting lets a sound play; none lets `InGame`.
enum class AudioType { SFX, MUSIC, InGame };

struct AudioClipData {
  std::string _name;
  const engine::AudioClip* _audioClip = nullptr;
  bool _isLoopable = false;
  AudioType Type = AudioType::SFX;
  float volume = 1;  ///< Its place in the mix, from 0 to 1.
};

/// Reached through `Shared<AudioClipsSO>()`.
struct AudioClipsSO {
  AudioClipsSO();

  /// The first entry of that name; null when there is none.
  const AudioClipData* Find(std::string_view name) const;

  std::vector<AudioClipData> _audioClipsData;
};

}  // namespace carrom
