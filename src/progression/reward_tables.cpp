#include "progression/reward_tables.h"

#include <algorithm>

#include "engine/storage/json.h"

namespace carrom {
namespace {

using engine::Json;

int ReadAmount(const Json& amount) {
  constexpr int kMost = 100'000'000;  // Safe to double.
  return amount.Int(0, kMost);
}

GoalReward ReadGoalReward(const Json& entry) {
  return {ReadAmount(entry["coins"]), ReadAmount(entry["diamonds"])};
}

template <class T, std::size_t kCount>
void ReadList(const Json& list, T (*read)(const Json&), std::array<T, kCount>& into) {
  std::ranges::transform(list.Items(kCount), into.begin(), read);
}

}  // namespace

RewardTables::RewardTables() {
  const Json data = engine::LoadData("Rewards");
  ReadList(data["achievements"], ReadGoalReward, achievements);
  ReadList(data["quests"], ReadGoalReward, quests);
  ReadList(data["daily_coins"], ReadAmount, daily_coins);
  ReadList(data["wheel"], ReadAmount, prize);
  ReadList(data["ladder_coins"], ReadAmount, FreeRewardCoinValue);
}

}  // namespace carrom
