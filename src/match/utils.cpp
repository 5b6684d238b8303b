/*
 * Finds the node under a finger and runs the frame-by-frame glides of pieces. Both lookups share
 * one pick and differ in their layer mask. The glides share one loop that brings a node near its
 * goal; each then puts it exactly there and reports through its callback.
 */
#include "match/utils.h"

#include "match/board/board_geometry.h"

namespace carrom {
namespace {

constexpr float kArrived = 0.01f;

// A touch that hits nothing is passed over, so a later finger can still supply the answer.
Node* Pick(const Touches& touches, const Handle<Camera>& camera, LayerMask layers) {
  const Camera& view = camera ? *camera : *Camera::Main;
  for (const Touch& touch : touches) {
    if (Collider* hit = Physics().Pick(view.ScreenToWorld(touch.position), layers)) return &hit->node();
  }
  return nullptr;
}

/// Until `node` is `within` of `end`. Its scale goes the same share of the way to `end_scale`.
Routine Approach(Handle<Node> node, Vec2 end, float end_scale, float speed, float within) {
  // Each frame covers a share of what remains, so the steps shrink. At speed 10 and frames of 0.02
  // s the share is 0.2: a distance of 1 becomes 0.8, then 0.64, and drops below 0.01 after 21
  // frames. At speed 0 a node outside `within` would never arrive.
  while (Distance(node->WorldPosition(), end) > within) {
    const float step = Utils::GlideStep(speed);
    node->SetWorldPosition(Lerp(node->WorldPosition(), end, step));
    node->SetScale(Lerp(node->scale.x, end_scale, step));
    co_await NextFrame();
  }
}

}  // namespace

Node* Utils::GetHitObject(const Touches& touches, Handle<Camera> camera) {
  return Pick(touches, camera, ~Layers(layer::kBlackAndQueen));
}

Node* Utils::GetStrikerOrBackgroundObject(const Touches& touches, Handle<Camera> camera) {
  return Pick(touches, camera, Layers(layer::kStriker, layer::kBoard));
}

Routine Utils::LerpToPosition(Handle<Node> thisT, Vec2 end, float speed, Done LerpDoneCallback) {
  // With its own scale as the goal, the node keeps its size.
  co_await Approach(thisT, end, thisT->scale.x, speed, kArrived);
  thisT->SetWorldPosition(end);
  if (LerpDoneCallback) LerpDoneCallback();
}

Routine Utils::LerpToPositionResetScale(Handle<Node> thisT, Vec2 end, float speed, Done LerpDoneCallback) {
  co_await Approach(thisT, end, measure::kManScale, speed, kArrived);
  thisT->SetWorldPosition(end);
  thisT->SetScale(measure::kManScale);
  // Called without a test, so unlike in LerpToPosition the callback must not be empty.
  LerpDoneCallback();
  BoardGeometry::Instance->UpdateAvailablePucksPositions();
}

Routine Utils::LerpToPositionPotToImage(Handle<Node> thisT, Vec2 end, float speed, Turn side,
                                        Done LerpDoneCallback) {
  constexpr float kNearlyThere = 0.05f;
  // The glide is split in two so that the score's animation starts 0.05 before the end, while the
  // piece is still moving.
  co_await Approach(thisT, end, 1, speed, kNearlyThere);
  BoardGeometry::Instance->sides[IndexOf(side)].animation->SetTrigger("BallImagePlaying");
  co_await Approach(thisT, end, 1, speed, kArrived);
  thisT->layer = layer::kTray;
  thisT->SetWorldPosition(end);
  LerpDoneCallback();
}

}  // namespace carrom
