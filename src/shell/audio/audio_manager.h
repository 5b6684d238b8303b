// The sound service.
#pragma once

#include "shell/audio/audio_ref.h"

namespace carrom {

/// Looks sounds up, lends out sources and fades handles.
class AudioManager final : public Component {
 public:
  static inline Handle<AudioManager> Instance;

  /// The first sound of that name; null when there is none.
  static const AudioClipData* GetClipData(std::string_view name);
  /// The first of its sources that is not playing; empty when all are.
  Handle<AudioSource> GetAvailableAudioSource() const;

  /// Lowers the source's volume by 1 in `seconds` and stops it at 0, where the volume stays.
  static Routine FadeOut(AudioRef sound, float seconds);
  /// Raises the source's volume from 0, by 1 in `seconds`, up to `max_volume`. It starts nothing.
  static Routine FadeIn(AudioRef sound, float seconds, float max_volume);

 private:
  void OnCreate() override;

  std::vector<Handle<AudioSource>> mAudioSources;
};

}  // namespace carrom
