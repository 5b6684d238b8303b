// How the game makes sounds.
//
//   AudioRef _PotAudio{"Pot1"};    _PotAudio.Init(node());    _PotAudio.Play();
//   PlaySound("Coin");             PlayClick();
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "shell/prelude.h"

namespace carrom {

struct AudioClipData;

/// A sound by name, played on the source that it is bound to. Handles that share a source cut each other off.
/// One that is unbound, or whose name is not in the list, is silent.
class AudioRef {
 public:
  AudioRef() = default;
  explicit AudioRef(std::string name) : _audioName(std::move(name)) {}

  void Init(Handle<AudioSource> source);
  /// Binds to the source of `node`, which gets one if it has none.
  void Init(Node& node);

  /// Does nothing while the player has this kind of sound switched off.
  void Play() const;
  void Stop() const;
  bool pIsPlaying() const { return source_ && source_->IsPlaying(); }
  /// The setting for this kind of sound is on.
  bool pIsValidCondition() const;
  Handle<AudioSource> pAudioSoruce() const { return source_; }

 private:
  std::string _audioName;
  const AudioClipData* clip_ = nullptr;
  Handle<AudioSource> source_;
};

/// Plays a sound that nothing needs to stop, over whatever else is playing.
void PlaySound(std::string_view name);
/// The click of a button.
inline void PlayClick() { PlaySound("ButtonClick"); }

}  // namespace carrom
