#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/diagnostics.h"

namespace engine {
namespace {

/// What the thread that opens the device shares with the output that waits for it.
struct Opening {
  std::mutex mutex;
  std::unique_ptr<AudioOutput> opened;
  std::atomic<bool> done = false;
  bool abandoned = false;  ///< the output has gone, so the thread closes what it opens
};

void Open(const std::shared_ptr<Opening>& opening) {
  auto opened = OpenSoundDevice();
  std::unique_lock lock(opening->mutex);
  if (opening->abandoned) {
    lock.unlock();
    return;  // `opened` closes here, on this thread
  }
  opening->opened = std::move(opened);
  opening->done = true;
}

/// Silent until the device is open, then plays through it.
class LateOutput final : public AudioOutput {
 public:
  LateOutput() {
    try {
      std::thread(Open, opening_).detach();
    } catch (const std::system_error& error) {
      LogError(fmt::format("no sound: cannot open the sound device: {}", error.what()));
    }
  }

  ~LateOutput() override {
    const std::lock_guard lock(opening_->mutex);
    opening_->abandoned = true;
  }

  Voice Start(const AudioClip& clip, bool loop, float volume) override {
    return Device().Start(clip, loop, volume);
  }
  void Stop(Voice voice) override { Device().Stop(voice); }
  void SetVolume(Voice voice, float volume) override { Device().SetVolume(voice, volume); }
  void SetPaused(bool paused) override {
    paused_ = paused;
    Device().SetPaused(paused);
  }

 private:
  /// The open device once it has come, or a silent stand-in.
  AudioOutput& Device() {
    if (!device_ && opening_->done) {
      const std::lock_guard lock(opening_->mutex);
      device_ = std::move(opening_->opened);
      if (paused_) device_->SetPaused(true);
    }
    return device_ ? *device_ : silent_;
  }

  std::shared_ptr<Opening> opening_ = std::make_shared<Opening>();
  std::unique_ptr<AudioOutput> device_;
  AudioOutput silent_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDeviceAside() { return std::make_unique<LateOutput>(); }

}  // namespace engine
