/*
 * Reads the experience rewards through one lambda, so that the same bounds of 0 to 1 apply to all
 * of them and no single reward is worth more than a full level.
 */
#include "match/table/level_data.h"

#include "engine/storage/json.h"

namespace carrom {

LevelupData::LevelupData() {
  const engine::Json data = engine::LoadData("Experience");
  const auto read = [&data](std::string_view member) { return data[member].Float(0, 1); };
  LevelDataobj = {.GameWon = read("game_won"),
                  .GameLost = read("game_lost"),
                  .Spin = read("spin"),
                  .AchievementsUnlock = read("achievement"),
                  .RewardCollections = read("reward_ladder"),
                  .EquipmentPurchase = read("equipment_unlocked")};
}

}  // namespace carrom
