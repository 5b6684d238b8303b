#include "shell/data/owed_reward.h"

#include <set>

#include "engine/app.h"
#include "shell/data/keys.h"
#include "shell/data/records.h"

namespace carrom {
namespace {

/// Which rewards are still owed. Their sum is in the store, so it commits together with whatever earned them.
struct Ledger {
  std::set<std::int64_t> unpaid;
  std::int64_t last_number = 0;
};

Ledger& TheLedger() { return engine::Shared<Ledger>(); }

}  // namespace

OwedReward::OwedReward(Money amount) : amount_(amount), number_(++TheLedger().last_number) {
  TheLedger().unpaid.insert(number_);
  keys::OwedCoins.Add(WholeCoins(amount_.coins));
  keys::OwedDiamonds.Add(amount_.diamonds);
}

void OwedReward::Pay() const {
  if (TheLedger().unpaid.erase(number_) == 0) return;
  keys::OwedCoins.Add(-WholeCoins(amount_.coins));
  keys::OwedDiamonds.Add(-amount_.diamonds);
  wallet::Credit(amount_);
}

void OwedReward::PayAll() {
  TheLedger().unpaid.clear();
  const Money owed{static_cast<double>(keys::OwedCoins.Get()), keys::OwedDiamonds.Get()};
  if (owed == Money{}) return;
  keys::OwedCoins.Set(0);
  keys::OwedDiamonds.Set(0);
  wallet::Credit(owed);
}

}  // namespace carrom
