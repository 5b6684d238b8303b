// What the parts of match play share: finding what a finger is on, and gliding things about.
#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/input/touch.h"
#include "match/match_types.h"

namespace carrom {

struct Utils {
  using Done = std::function<void()>;

  /// What lies on top under the first of `touches` that is on anything, black men and the queen apart; null
  /// when none is. Without a camera the main one serves.
  static Node* GetHitObject(const Touches& touches, Handle<Camera> camera = {});
  /// The same, for the striker and the board alone.
  static Node* GetStrikerOrBackgroundObject(const Touches& touches, Handle<Camera> camera = {});

  /// The share of the remaining way that a glide at `speed` covers in this frame.
  static float GlideStep(float speed) { return Clamp01(speed * DeltaTime()); }

  // Glides that slow down as they near `end`, a place in the world. Start them on a component.

  static Routine LerpToPosition(Handle<Node> thisT, Vec2 end, float speed, Done LerpDoneCallback = {});
  /// A piece goes back on the board, at its size there.
  static Routine LerpToPositionResetScale(Handle<Node> thisT, Vec2 end, float speed, Done LerpDoneCallback);
  /// A piece flies to the score of `side`, which it makes jump.
  static Routine LerpToPositionPotToImage(Handle<Node> thisT, Vec2 end, float speed, Turn side,
                                          Done LerpDoneCallback);
};

}  // namespace carrom
