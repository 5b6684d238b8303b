/*
 * Ties a sound's name to its clip and to a source. `Init` does the lookup, and `Play` checks clip,
 * source and setting anew each time, so a change of setting counts from the next `Play`.
 */
#include "shell/audio/audio_ref.h"

#include "shell/audio/audio_clips.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/player_data_manager.h"

namespace carrom {

void AudioRef::Init(Handle<AudioSource> source) {
  if (_audioName.empty()) return;
  clip_ = AudioManager::GetClipData(_audioName);
  source_ = std::move(source);
}

void AudioRef::Init(Node& node) {
  AudioSource* source = node.Get<AudioSource>();
  Init(source != nullptr ? source : &node.Add<AudioSource>());
}

bool AudioRef::pIsValidCondition() const {
  const DeviceData& settings = PlayerDataManager::pDeviceData();
  // Without a clip the answer is that of the SFX setting.
  const AudioType type = clip_ != nullptr ? clip_->Type : AudioType::SFX;
  return (type == AudioType::SFX && settings._IsSfxOn) || (type == AudioType::MUSIC && settings._IsMusicOn);
}

void AudioRef::Play() const {
  if (clip_ == nullptr || !source_ || !pIsValidCondition()) return;
  source_->Play(*clip_->_audioClip, clip_->_isLoopable, clip_->volume);
}

void AudioRef::Stop() const {
  if (source_) source_->Stop();
}

void PlaySound(std::string_view name) {
  if (!AudioManager::Instance) return;
  AudioRef sound{std::string(name)};
  // With every source busy the handle is empty and the sound is dropped, not queued. Otherwise it
  // plays on after `sound` is destroyed, since the source belongs to the manager's node.
  sound.Init(AudioManager::Instance->GetAvailableAudioSource());
  sound.Play();
}

}  // namespace carrom
