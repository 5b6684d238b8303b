// Named animations, so that game code can ask for one without knowing how it looks.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one of its clips at a time. The scene's builder defines them; the game triggers them by name.
class Animator final : public Component {
 public:
  /// Makes the clip's tween afresh each time it is played, and may set its starting pose.
  using Clip = std::function<Tween()>;

  Animator& Define(std::string name, Clip clip);
  /// A flag, off at first, that plays `on` or `off` when it changes.
  Animator& DefineFlag(const std::string& name, Clip on, Clip off);

  /// Plays the clip from its start, in place of the one that is playing.
  void SetTrigger(const std::string& name);
  void SetFlag(const std::string& name, bool on);
  bool GetFlag(const std::string& name) const { return flags_.at(name).value; }
  void Stop() { playing_.Stop(); }
  bool IsPlaying() const { return playing_.IsRunning(); }

 private:
  struct Flag {
    Clip on;
    Clip off;
    bool value = false;
  };

  void Run(const Clip& clip);

  std::map<std::string, Clip> clips_;
  std::map<std::string, Flag> flags_;
  TaskHandle playing_;
};

/// Plays a clip whenever its node is shown, and stops it when hidden: entrances and idle loops.
class PlayWhileShown final : public Component {
 public:
  explicit PlayWhileShown(Animator::Clip clip) : clip_(std::move(clip)) {}

 private:
  void OnEnable() override { Play(clip_()); }
  void OnDisable() override { StopAllTweens(); }

  Animator::Clip clip_;
};

}  // namespace engine
