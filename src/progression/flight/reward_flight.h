// Coins, diamonds and power points on their way to a counter.
//
//   EffectController::Instance->FlyCoins(card.WorldPosition(), 500, counter_icon);
#pragma once

#include <string>

#include "shell/audio/audio_ref.h"
#include "shell/data/owed_reward.h"
#include "shell/prelude.h"

namespace carrom {

/// Flies icons over its node, which it lays over the screens. A reward rides on one leading icon and
/// reaches the wallet when that lands, or when the scene ends first; a stream of icons goes with it for show.
/// Positions are those of `Node::WorldPosition`; `target` is a counter's icon, and gives the icons their
/// size.
class RewardFlight : public Component {
 public:
  /// From the call to the credit, in seconds.
  static constexpr float kArrivalSeconds = 1.27f;

  /// The burst around the counter has faded, about half a second after a credit.
  Event<> BurstEnded;

  // A whole reward: the leading icon and its stream.
  void FlyCoins(Vec2 position, int gem, Image& target) {
    FlyCoins(position, OwedReward(Money::Coins(gem)), target);
  }
  /// Coins that were put on the books when they were won, before their flight.
  void FlyCoins(Vec2 position, const OwedReward& coins, Image& target);
  void FlyDiamonds(Vec2 position, int gem, Image& target);
  /// Power points have only a stream, and are credited by their owner.
  void FlyPower(Vec2 position, Image& target) { StartRoutine(AddPowerEffect1(position, target)); }

  // The leading icon alone.
  void AddGemEffect(Vec2 position, const OwedReward& coins, Image& target);
  void AddDiamondEffect(Vec2 position, int gem, Image& target);

  // The streams alone.
  Routine AddGemEffect1(Vec2 position, Image& target) { return Stream(coins_, position, target); }
  Routine AddDiamondEffect1(Vec2 position, Image& target) { return Stream(diamonds_, position, target); }
  Routine AddPowerEffect1(Vec2 position, Image& target) { return Stream(power_, position, target); }

 protected:
  /// What sets one screen's flights apart from another's.
  struct Manner {
    int diamond_icons = 12;  ///< In a stream, and in a burst.
    std::string diamond_sound = "Diamond";
  };

  explicit RewardFlight(const Manner& manner);

 private:
  struct Kind {
    Picture picture;
    int icons;
    AudioRef sound;
  };

  void OnEnable() override;

  /// The flight that pays `reward` when it lands.
  Tween Lead(const Kind& kind, Vec2 position, OwedReward reward, Image& target);
  Routine Stream(Kind kind, Vec2 position, Handle<Image> target);
  void Burst(const Kind& kind, Vec2 position, Vec2 size);
  Node& CreateImage(Picture picture, Vec2 position, Vec2 size);

  Kind coins_;
  Kind diamonds_;
  Kind power_;
};

}  // namespace carrom
