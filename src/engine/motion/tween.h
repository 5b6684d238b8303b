// Changes over time, composed as values and run by `Component::Play`:
//
//   Play(tween::Scale(card, 1, 0.3f, Ease::kOutBack).With(tween::Fade(card, 1, 0.1f)).Then([this] { Count();
//   }));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/motion/ease.h"
#include "engine/scene/task.h"

namespace engine {

class Graphic;
class Image;
class Node;

/// A timeline of changes, in game seconds. It does nothing until it is played.
class [[nodiscard]] Tween {
 public:
  Tween() = default;
  /// Calls `apply` each frame with the eased progress, and last with exactly 1.
  Tween(float seconds, Ease ease, std::function<void(float)> apply);

  /// This, and `next` when all of this is over.
  Tween Then(Tween next) const;
  Tween Then(std::function<void()> call) const;
  /// This, and `other` beside the step that was added last.
  Tween With(Tween other) const;
  /// This, over and over until it is stopped.
  Tween Looped() const;

  static std::shared_ptr<Task> ToTask(Tween tween);

 private:
  class Player;

  struct Track {
    float start;
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
  };

  Tween Joined(Tween other, float start) const;

  std::vector<Track> tracks_;
  float seconds_ = 0;
  float last_step_start_ = 0;
  bool loops_ = false;
};

/// The usual changes. Each goes from whatever the value is when its turn comes, and leaves a target that
/// has been destroyed alone.
namespace tween {

inline constexpr Ease kUsualEase = Ease::kOutQuad;

Tween Delay(float seconds);
Tween Call(std::function<void()> call);
Tween Number(float from, float to, float seconds, std::function<void(float)> show, Ease ease = Ease::kLinear);
Tween Move(Handle<Node> node, Vec2 to, float seconds, Ease ease = kUsualEase);
Tween MoveInWorld(Handle<Node> node, Vec2 to, float seconds, Ease ease = kUsualEase);
Tween Scale(Handle<Node> node, Vec2 to, float seconds, Ease ease = kUsualEase);
Tween Scale(Handle<Node> node, float to, float seconds, Ease ease = kUsualEase);
Tween Rotate(Handle<Node> node, float to_degrees, float seconds, Ease ease = kUsualEase);
Tween Fade(Handle<Node> node, float to_opacity, float seconds, Ease ease = kUsualEase);
Tween Tint(Handle<Graphic> graphic, Color to, float seconds, Ease ease = kUsualEase);
Tween Fill(Handle<Image> image, float to, float seconds, Ease ease = kUsualEase);

}  // namespace tween
}  // namespace engine
