// The baked sounds, and the way to the loudspeaker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A baked sound.
struct AudioClip {
  std::filesystem::path file;
  float seconds = 0;
};

/// The sound `sounds/<name>.wav`, valid as long as the `App`; a `FatalError` that names it when it is missing
/// or bad.
const AudioClip& LoadAudioClip(const std::string& name);

/// Makes sounds heard. As it stands it is silent; the game never learns which kind it has.
class AudioOutput {
 public:
  /// One playing of a clip. Calls for one that has ended do nothing.
  using Voice = std::uint64_t;

  virtual ~AudioOutput() = default;
  virtual Voice Start(const AudioClip& /*clip*/, bool /*loop*/, float /*volume*/) { return 0; }
  virtual void Stop(Voice /*voice*/) {}
  virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
  virtual void SetPaused(bool /*paused*/) {}
};

/// The run's output, reached through `Shared<Audio>()`. A host with a window attaches a real one.
struct Audio {
  std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
};

/// An output on the default sound device; a silent one when there is no device. Opening it waits for the
/// sound server, which may never answer; closing it waits a moment at most.
std::unique_ptr<AudioOutput> OpenSoundDevice();

/// An output that opens the default sound device on a thread of its own, and is silent until it has: the
/// caller never waits for the sound server, which may take long to answer, or never answer.
std::unique_ptr<AudioOutput> OpenSoundDeviceAside();

}  // namespace engine
