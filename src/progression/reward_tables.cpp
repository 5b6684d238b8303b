#include "progression/reward_tables.h"

#include <algorithm>
#include <span>

#include "engine/storage/json.h"

namespace carrom {
namespace {

using engine::Json;

/// Fills `amounts` from `list`, whose entries are amounts themselves or have one as their `field`.
void ReadAmounts(std::span<int> amounts, const Json& list, std::string_view field = {}) {
  constexpr int kMost = 100'000'000;  // Safe to double.
  std::ranges::transform(list.Items(amounts.size()), amounts.begin(), [field](const Json& entry) {
    return (field.empty() ? entry : entry[field]).Int(0, kMost);
  });
}

}  // namespace

RewardTables::RewardTables() {
  const Json data = engine::LoadData("Rewards");
  ReadAmounts(AchivementValue, data["achievements"], "coins");
  ReadAmounts(DiamondAchivementValue, data["achievements"], "diamonds");
  ReadAmounts(QuestsValue, data["quests"], "coins");
  ReadAmounts(QuestsDiamondValue, data["quests"], "diamonds");
  ReadAmounts(daily_coins, data["daily_coins"]);
  ReadAmounts(prize, data["wheel"]);
  ReadAmounts(FreeRewardCoinValue, data["ladder_coins"]);
}

}  // namespace carrom
