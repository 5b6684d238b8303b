// Something in the scene that makes a sound.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. Whether it is playing follows from the frame times alone, with or without a
/// device. A loop ends when the source is hidden or destroyed; any other sound rings out.
class AudioSource final : public Component {
 public:
  /// Cuts off what it was playing. `level` is the clip's own loudness, which multiplies the volume.
  void Play(const AudioClip& clip, bool loop = false, float level = 1);
  void Stop();
  bool IsPlaying() const;

  /// From 0 to 1; it lasts from one clip to the next.
  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void OnDisable() override { StopLoop(); }
  void OnDestroy() override { StopLoop(); }
  void StopLoop();

  AudioOutput::Voice voice_ = 0;
  double ends_at_ = 0;
  bool looping_ = false;
  float level_ = 1;
  float volume_ = 1;
};

}  // namespace engine
