/*
 * Reads and changes the balance inside the shared player record, and raises one shared event after
 * each credit or purchase, once the new amounts are in place.
 */
#include "shell/data/wallet.h"

#include "shell/data/player_data_manager.h"

namespace carrom::wallet {
namespace {

struct Announcements {
  Event<> changed;
};

Currency& Balance() { return PlayerDataManager::pPlayerData().Currency; }

}  // namespace

double Coins() { return Balance().Value; }

int Diamonds() { return Balance().DiamondValue; }

void Credit(Money amount) {
  Balance().Value = std::fmin(Coins() + std::fmax(amount.coins, 0), kMostCoins);
  // Adds at most the room left below the `int` limit, so the sum cannot overflow; a negative
  // amount adds nothing.
  Balance().DiamondValue += std::clamp(amount.diamonds, 0, std::numeric_limits<int>::max() - Diamonds());
  Changed().Raise();
}

bool CanAfford(Money price) {
  // A negative price is refused, or `Spend` would add to the balance.
  return price.coins >= 0 && price.coins <= Coins() && price.diamonds >= 0 && price.diamonds <= Diamonds();
}

bool Spend(Money price) {
  if (!CanAfford(price)) return false;
  Balance().Value -= price.coins;
  Balance().DiamondValue -= price.diamonds;
  Changed().Raise();
  return true;
}

Event<>& Changed() { return Shared<Announcements>().changed; }

}  // namespace carrom::wallet
