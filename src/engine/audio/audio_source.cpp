/*
 * Starts and stops one voice on the shared output, and works out from real time whether it still
 * sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/app.h"

namespace engine {

void AudioSource::Play(const AudioClip& clip, bool loop, float level) {
  // This must use the old `voice_`, which is replaced below.
  Stop();
  level_ = level;
  looping_ = loop;
  // Real time, so holding or scaling game time does not shift the end.
  ends_at_ = Time().real_now + clip.seconds;
  voice_ = Shared<Audio>().output->Start(clip, loop, volume_ * level_);
}

void AudioSource::Stop() {
  Shared<Audio>().output->Stop(voice_);
  looping_ = false;
  ends_at_ = 0;
}

void AudioSource::StopLoop() {
  if (looping_) Stop();
}

bool AudioSource::IsPlaying() const { return looping_ || Time().real_now < ends_at_; }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Shared<Audio>().output->SetVolume(voice_, volume_ * level_);
}

}  // namespace engine
