// The experience that things bring, in fractions of a level: assets/data/Experience.json.
#pragma once

namespace carrom {

struct LevelAllData {
  float GameWon = 0;
  float GameLost = 0;
  float Spin = 0;
  float AchievementsUnlock = 0;
  float RewardCollections = 0;  ///< The ladder of free rewards is completed.
  float EquipmentPurchase = 0;  ///< A rare item is unlocked.
};

struct LevelupData {
  LevelupData();

  LevelAllData LevelDataobj;
};

}  // namespace carrom
