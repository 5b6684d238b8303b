// Read-outs of the player's coins and diamonds.
#pragma once

#include "shell/ui/kit.h"

namespace carrom {

enum class Purse { kCoins, kDiamonds };

/// Keeps an amount equal to what the wallet holds, and makes its icon hop when that changes.
class WalletCounter final : public Component {
 public:
  WalletCounter(Purse purse, kit::AmountView view) : purse_(purse), view_(std::move(view)) {}

  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  double Balance() const;
  void OnWalletChanged();

  Purse purse_;
  kit::AmountView view_;
  double shown_ = 0;
};

namespace kit {

/// An `Amount` that follows the wallet by itself. About 280 by 82 suits it.
AmountView Counter(Node& parent, Purse purse, const Box& box);

}  // namespace kit
}  // namespace carrom
