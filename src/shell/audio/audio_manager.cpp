/*
 * Keeps a fixed pool of sources on one node and hands out idle ones. The fades are routines that
 * move the volume a little in every frame, and they work on any bound handle, not just on sources
 * of the pool.
 */
#include "shell/audio/audio_manager.h"

#include "shell/audio/audio_clips.h"

namespace carrom {

void AudioManager::OnCreate() {
  constexpr int kSourceCount = 12;
  Instance = this;
  for (int i = 0; i < kSourceCount; ++i) mAudioSources.emplace_back(node().Add<AudioSource>());
  // A bad sound is better found now than in the middle of a match.
  Shared<AudioClipsSO>();
}

const AudioClipData* AudioManager::GetClipData(std::string_view name) {
  const AudioClipData* clip = Shared<AudioClipsSO>().Find(name);
  if (clip == nullptr) Log("no sound is named " + std::string(name));
  return clip;
}

// Reserves nothing: until the source is played, a second call can return the same one.
Handle<AudioSource> AudioManager::GetAvailableAudioSource() const {
  const auto idle =
      std::ranges::find_if(mAudioSources, [](const auto& source) { return !source->IsPlaying(); });
  return idle != mAudioSources.end() ? *idle : nullptr;
}

Routine AudioManager::FadeOut(AudioRef sound, float seconds) {
  const Handle<AudioSource> source = sound.pAudioSoruce();
  // The handle is tested again in every frame, as the source may be gone after a wait. A source at
  // 0.5 with `seconds` at 2 is silent after one second.
  while (source && source->volume() > 0) {
    source->SetVolume(source->volume() - DeltaTime() / seconds);
    co_await NextFrame();
  }
  sound.Stop();
}

Routine AudioManager::FadeIn(AudioRef sound, float seconds, float max_volume) {
  const Handle<AudioSource> source = sound.pAudioSoruce();
  const float target = Clamp01(max_volume);
  if (source) source->SetVolume(0);
  while (source && source->volume() < target) {
    // The cap makes the last step land exactly on the target, which ends the loop.
    source->SetVolume(std::min(source->volume() + DeltaTime() / seconds, target));
    co_await NextFrame();
  }
}

}  // namespace carrom
