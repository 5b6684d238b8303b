// A window onto something larger.
#pragma once

#include "engine/core/event.h"
#include "engine/input/control.h"

namespace engine {

/// Clips its content to its node's box and lets fingers and the mouse wheel move it along one axis, with
/// inertia and springy ends. Lengths are in design pixels.
class ScrollView final : public Control {
 public:
  enum class Axis { kHorizontal, kVertical };

  /// `content` is a child of the view's node. It is laid out here: as wide (or high) as the view, and
  /// `length` along the axis.
  ScrollView(Axis axis, Node& content, float length);

  Event<> DragBegan;
  Event<> Dragged;
  Event<> DragEnded;
  /// With the notches turned up. The view itself follows the wheel only if it `glides`.
  Event<float> WheelTurned;
  /// Whether it moves by itself when let go; off for an owner that does its own snapping.
  bool glides = true;

  Axis axis() const { return axis_; }
  Node& content() const { return *content_; }
  void SetLength(float length);
  /// How far the content's start lies before the view's.
  float offset() const { return offset_; }
  /// Places the content and stops it.
  void SetOffset(float offset);
  float MaxOffset() const;
  /// Of the offset, per second.
  float velocity() const { return velocity_; }

 private:
  void OnCreate() override { node().clips = true; }
  void OnUpdate() override;
  void OnDisable() override { OnCancel(); }
  void OnPress(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnRelease(const Touch&, bool) override { OnCancel(); }
  void OnCancel() override;
  bool TakesDrag(Vec2 travelled) const override;
  bool OnWheel(float notches_up) override;

  float Along(Vec2 v) const { return axis_ == Axis::kHorizontal ? v.x : v.y; }
  Vec2 OnAxis(float length) const { return axis_ == Axis::kHorizontal ? Vec2{length, 0} : Vec2{0, length}; }
  /// How far the offset is past either end, with its sign.
  float Overrun() const { return offset_ - std::clamp(offset_, 0.f, MaxOffset()); }
  void MoveBy(float distance);
  void Glide(float seconds);

  Axis axis_;
  Handle<Node> content_;
  float offset_ = 0;
  float last_offset_ = 0;
  float velocity_ = 0;
  bool held_ = false;
  bool dragging_ = false;
};

}  // namespace engine
