// The reward flights of the three screens that pay. Each goes on a node that fills the screen.
#pragma once

#include "progression/flight/reward_flight.h"

namespace carrom {

/// The home screen's, which knows the header's counters.
class EffectController final : public RewardFlight {
 public:
  static inline Handle<EffectController> Instance;

  EffectController(Handle<Image> coin_counter, Handle<Image> diamond_counter)
      : RewardFlight({.diamond_icons = 8, .diamond_sound = "Coin"}),
        target(std::move(coin_counter)),
        Diamondtarget(std::move(diamond_counter)) {}

  const Handle<Image> target;
  const Handle<Image> Diamondtarget;

  void FlyCoinsHome(const Node& from, int gem) { FlyCoins(from.WorldPosition(), gem, *target); }
  void FlyDiamondsHome(const Node& from, int gem) { FlyDiamonds(from.WorldPosition(), gem, *Diamondtarget); }

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

/// The chest ceremony's.
class EffectController1 final : public RewardFlight {
 public:
  static inline Handle<EffectController1> Instance;

  EffectController1() : RewardFlight({}) {}

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

/// The Lucky Shot's, whose panel moves on at `BurstEnded`.
class MiniGameEffectController final : public RewardFlight {
 public:
  static inline Handle<MiniGameEffectController> Instance;

  explicit MiniGameEffectController(Handle<Image> coin_counter)
      : RewardFlight({}), target(std::move(coin_counter)) {}

  const Handle<Image> target;

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

}  // namespace carrom
