// The mark on the men of the side to play.
#pragma once

#include "match/board/carrom_men.h"

namespace carrom {

/// Turns the flag "In" of `shimmer` on when the turn of its man's colour begins, and off once that side
/// shoots.
class ShimmerEffect final : public Component {
 public:
  ShimmerEffect(Handle<CarromMen> man, Handle<Animator> shimmer)
      : carrommen(std::move(man)), Anim(std::move(shimmer)) {}

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnTurnChange();

  Handle<CarromMen> carrommen;
  Handle<Animator> Anim;
};

}  // namespace carrom
