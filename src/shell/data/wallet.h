// Every change of the player's coins and diamonds.
//
//   if (!wallet::Spend(Money::Coins(fee))) return ShowShortage();
#pragma once

#include "engine/core/event.h"

namespace carrom {

/// A price or a reward.
struct Money {
  double coins = 0;
  int diamonds = 0;

  static constexpr Money Coins(double amount) { return {amount, 0}; }
  static constexpr Money Diamonds(int amount) { return {0, amount}; }

  bool operator==(const Money&) const = default;
};

namespace wallet {

double Coins();
int Diamonds();

/// Adds `amount` at once, as far as the wallet holds it. (For one that waits on an animation see
/// `OwedReward`.)
void Credit(Money amount);
bool CanAfford(Money price);
/// Takes all of `price` and returns true, or takes nothing when the wallet does not cover it.
[[nodiscard]] bool Spend(Money price);

/// Raised after each credit and each purchase: a counter listens to it.
engine::Event<>& Changed();

}  // namespace wallet
}  // namespace carrom
