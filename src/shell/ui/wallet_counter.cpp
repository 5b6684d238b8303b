/*
 * Shows the balance of one purse and follows the wallet. Counter attaches the component to the
 * amount it builds, and each refresh remembers the figure shown, against which later changes are
 * compared.
 */
#include "shell/ui/wallet_counter.h"

#include "shell/data/number_text.h"
#include "shell/data/wallet.h"

namespace carrom {

void WalletCounter::OnCreate() { Listen(wallet::Changed(), &WalletCounter::OnWalletChanged); }

double WalletCounter::Balance() const {
  return purse_ == Purse::kCoins ? wallet::Coins() : wallet::Diamonds();
}

void WalletCounter::Refresh() {
  shown_ = Balance();
  view_.amount->text = Abbreviated(shown_);
}

void WalletCounter::OnWalletChanged() {
  // The event does not tell which purse changed, so a counter whose own balance stayed the same
  // keeps still.
  if (shown_ == Balance()) return;
  Refresh();
  Node& icon = view_.icon->node();
  // A hop still under way would pull the icon's scale against the new one.
  StopAllTweens();
  Play(tween::Scale(icon, 1.25f, 0.08f).Then(tween::Scale(icon, 1, 0.25f, Ease::kOutBack)));
}

kit::AmountView kit::Counter(Node& parent, Purse purse, const Box& box) {
  AmountView view = Amount(parent, purse == Purse::kCoins ? kCoinIcon : kDiamondIcon, box);
  view.root->Add<WalletCounter>(purse, view);
  return view;
}

}  // namespace carrom
