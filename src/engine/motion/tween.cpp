/*
 * Builds timelines as lists of tracks, each with a start, a length and a callback, and plays them
 * frame by frame. Joining works on copies and shifts their starts, so composing leaves the
 * original tweens as they were. A Player keeps the whole timeline beside a list of the tracks
 * still to finish, and runs only the latter. The changes of a node or graphic wrap their target in
 * a callback that reads the starting value on its first call.
 */
#include "engine/motion/tween.h"

#include <optional>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"

namespace engine {

class Tween::Player final : public Task {
 public:
  explicit Player(Tween tween) : tween_(std::move(tween)), unfinished_(tween_.tracks_) {}

 private:
  void Advance(Phase phase, const GameTime& time) override {
    if (phase != Phase::kFrame) return;
    if (!began_) began_ = time.now;
    ApplyTracks(time);
    // A callback may have stopped this task, which must then neither stop again nor begin another
    // round.
    if (!unfinished_.empty() || HasEnded()) return;
    if (!tween_.loops_) return Stop();
    *began_ += tween_.seconds_;
    // The new round counts from when the last was due to end, not from this frame: a loop of 1
    // second seen at 1.02 goes on at 0.02. These fresh copies have not run yet, so a change reads
    // its starting value anew in each round.
    unfinished_ = tween_.tracks_;
    ApplyTracks(time);
  }

  void ApplyTracks(const GameTime& time) {
    for (Track& track : unfinished_) {
      const double start = *began_ + track.start;
      if (HasEnded() || !HasCome(start, time)) continue;
      const bool over = HasCome(start + track.seconds, time);
      // A track of no length is over as soon as it starts, so it gets its 1 without the division
      // by zero.
      track.apply(over ? 1 : Eased(track.ease, static_cast<float>(time.now - start) / track.seconds));
      // An empty callback marks the track as done; erasing it here would upset the loop.
      if (over) track.apply = nullptr;
    }
    std::erase_if(unfinished_, [](const Track& track) { return !track.apply; });
  }

  void Release() override {
    tween_ = {};
    unfinished_.clear();
  }

  // Must stay declared before unfinished_, whose initializer copies its tracks.
  Tween tween_;
  std::vector<Track> unfinished_;
  std::optional<double> began_;
};

Tween::Tween(float seconds, Ease ease, std::function<void(float)> apply)
    : tracks_{{0, seconds, ease, std::move(apply)}}, seconds_(seconds) {}

Tween Tween::Then(Tween next) const { return Joined(std::move(next), seconds_); }

Tween Tween::Then(std::function<void()> call) const { return Then(tween::Call(std::move(call))); }

Tween Tween::With(Tween other) const { return Joined(std::move(other), last_step_start_); }

Tween Tween::Looped() const {
  Tween looped = *this;
  looped.loops_ = true;
  return looped;
}

// Appends the tracks of other, moved on by start. All of other counts as one step for a later
// With, and its own loops_ is dropped. For 1 second Then 2 seconds, the second step starts at 1
// and the total is 3; a With of 0.5 seconds also starts at 1 and leaves the total at 3.
Tween Tween::Joined(Tween other, float start) const {
  Tween joined = *this;
  for (Track& track : other.tracks_) {
    track.start += start;
    joined.tracks_.push_back(std::move(track));
  }
  joined.seconds_ = std::max(seconds_, start + other.seconds_);
  joined.last_step_start_ = start;
  return joined;
}

std::shared_ptr<Task> Tween::ToTask(Tween tween) { return std::make_shared<Player>(std::move(tween)); }

namespace tween {
namespace {

/// Leads the value that `field` picks out of `target` to `to`.
template <class Target, class Field, class Value>
Tween Change(Handle<Target> target, Field field, Value to, float seconds, Ease ease) {
  // The lambda is mutable because from stays empty until the first call, when the track's turn has
  // come.
  return {seconds, ease, [=, from = std::optional<Value>()](float t) mutable {
            if (!target) return;
            Value& value = std::invoke(field, *target);
            if (!from) from = value;
            value = Lerp(*from, to, t);
          }};
}

}  // namespace

Tween Delay(float seconds) {
  return {seconds, Ease::kLinear, [](float) {}};
}

// Having no length, the track is applied just once in a round.
Tween Call(std::function<void()> call) {
  return {0, Ease::kLinear, [call = std::move(call)](float) { call(); }};
}

Tween Number(float from, float to, float seconds, std::function<void(float)> show, Ease ease) {
  return {seconds, ease, [from, to, show = std::move(show)](float t) { show(Lerp(from, to, t)); }};
}

Tween Move(Handle<Node> node, Vec2 to, float seconds, Ease ease) {
  return Change(
      std::move(node), [](Node& moved) -> Vec2& { return moved.box.position; }, to, seconds, ease);
}

// Does not go through Change, since a world position is read and set by calls and is no field to
// refer to.
Tween MoveInWorld(Handle<Node> node, Vec2 to, float seconds, Ease ease) {
  return {seconds, ease, [node = std::move(node), to, from = std::optional<Vec2>()](float t) mutable {
            if (!node) return;
            if (!from) from = node->WorldPosition();
            node->SetWorldPosition(Lerp(*from, to, t));
          }};
}

Tween Scale(Handle<Node> node, Vec2 to, float seconds, Ease ease) {
  return Change(std::move(node), &Node::scale, to, seconds, ease);
}

Tween Scale(Handle<Node> node, float to, float seconds, Ease ease) {
  return Scale(std::move(node), Vec2{to, to}, seconds, ease);
}

Tween Rotate(Handle<Node> node, float to_degrees, float seconds, Ease ease) {
  return Change(std::move(node), &Node::rotation, to_degrees, seconds, ease);
}

Tween Fade(Handle<Node> node, float to_opacity, float seconds, Ease ease) {
  return Change(std::move(node), &Node::opacity, to_opacity, seconds, ease);
}

Tween Tint(Handle<Graphic> graphic, Color to, float seconds, Ease ease) {
  return Change(std::move(graphic), &Graphic::color, to, seconds, ease);
}

Tween Fill(Handle<Image> image, float to, float seconds, Ease ease) {
  return Change(std::move(image), &Image::fill, to, seconds, ease);
}

}  // namespace tween
}  // namespace engine
