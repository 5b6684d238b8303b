// A reward that has been earned, and reaches the wallet when an animation ends.
//
//   const OwedReward prize(Money::Coins(500));
//   Play(tween::Move(coin, counter, 1).Then([prize] { prize.Pay(); }));
#pragma once

#include <cstdint>

#include "shell/data/wallet.h"

namespace carrom {

/// Paid exactly once: by `Pay`, or else when the scene is left or the game quits, or after a crash at the
/// next start. Make it in the frame in which the reward is earned. Copies stand for the same debt.
class OwedReward {
 public:
  /// Owes nothing.
  OwedReward() = default;
  explicit OwedReward(Money amount);

  Money amount() const { return amount_; }
  /// Credits the wallet, unless that has been done.
  void Pay() const;

  /// Pays everything that is owed, from this run or an earlier one.
  static void PayAll();

 private:
  Money amount_;
  std::int64_t number_ = 0;
};

}  // namespace carrom
