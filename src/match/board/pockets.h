// The four holes.
#pragma once

#include <cstdint>

#include "match/match_types.h"

namespace carrom {

/// Captures a piece or the striker whose centre comes near enough, and reports it. It judges nothing. Its
/// node needs a trigger collider.
class Pockets final : public Component {
 public:
  /// Hidden except after a capture; either may be missing.
  struct View {
    Handle<Animator> netanim;  ///< With the clip "NetBlink1".
    Handle<Node> ParticleObj;
  };

  /// What has been captured, and where. Its collider is disabled by then.
  static inline Event<CarromMen&, Pockets&> OnPottedEventHandler;

  Pockets(std::uint8_t id, View view) : m_Id(id), view_(std::move(view)) {}

  std::uint8_t pPocketId() const { return m_Id; }
  Vec2 position() const { return node().WorldPosition(); }

 private:
  void OnTriggerStay(Collider& other) override;
  Routine BlinkNet();
  Routine ShowParticles();

  std::uint8_t m_Id;
  View view_;
};

}  // namespace carrom
