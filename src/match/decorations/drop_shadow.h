// The shadow under a piece.
#pragma once

#include "engine/graphics/sprite.h"
#include "match/match_types.h"

namespace carrom {

/// Gives the disc on its node a shadow that falls away from the lamp.
class DropShadow final : public Component {
 public:
  /// `diameter` is the disc's and `offset` the shadow's, both in the node's own units.
  DropShadow(float diameter, Vec2 offset) : diameter_(diameter), ShadowOffset(offset) {}

  void SetVisible(bool visible) { shadowGameobject->SetActive(visible); }

 private:
  void OnCreate() override {
    constexpr float kPictureToDisc = 1.6f;
    constexpr float kDarkness = 0.4f;
    shadowGameobject = node().AddChild("Shadow", at::Point(ShadowOffset));
    shadowGameobject->order = depth::kShadow;
    shadowGameobject->Add<Sprite>(LoadPicture("Pieces/Shadow"), diameter_ * kPictureToDisc).color =
        kBlack.WithAlpha(kDarkness);
  }

  float diameter_;
  Vec2 ShadowOffset;
  Handle<Node> shadowGameobject;
};

using DropShadowStriker = DropShadow;

}  // namespace carrom
