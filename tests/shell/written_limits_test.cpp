// What the game writes, its next start reads back: every number within what the reader takes, in the player's
// file and in the store, and a stored row that the game could not have written takes its default.
#include "engine/storage/database.h"
#include "shell/data/keys.h"
#include "shell/data/owed_reward.h"
#include "shell/data/record_format.h"
#include "support/rewards_test.h"
#include "support/save_files.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;

class WrittenLimitsTest : public RewardsTest {
 protected:
  fs::path File(const std::string& name) { return options().data / name; }

  /// Nothing has been set aside as damaged, so the start took every file for what it wrote.
  void ExpectNothingDamaged() {
    for (const auto& entry : fs::directory_iterator(options().data))
      EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
  }

  /// Puts rows in the store as another program would, while the game is stopped, and starts it again.
  void RestartWithRows(const Store::Values& rows) {
    Stop();
    Database(File(kDatabase), Database::Access::kWrite).Write(rows);
    Restart();
  }
};

TEST_F(WrittenLimitsTest, ALevelUpAtTheHighestLevelStaysThereAndReadsBack) {
  Record().Level = kMostCount;
  Record().XP = 1.25f;
  Press("CollectLevel");
  Settle();
  EXPECT_EQ(Record().Level, kMostCount);
  EXPECT_EQ(Gain(), Money::Diamonds(20));
  const float experience = Record().XP;

  Restart();
  ExpectNothingDamaged();
  EXPECT_EQ(Record().Level, kMostCount);
  EXPECT_EQ(Record().XP, experience);
}

TEST_F(WrittenLimitsTest, ExperienceGainedAtTheMostIsHeldThere) {
  Record().XP = kMostExperience;
  Press("LevelUpClose");
  // A spin of the wheel is worth experience.
  Press("PrizeWheel");
  Press("Spin");
  WaitForControl("CollectPrize");
  Press("CollectPrize");
  Settle();
  EXPECT_EQ(Record().XP, kMostExperience);

  Restart();
  ExpectNothingDamaged();
  EXPECT_EQ(Record().XP, kMostExperience);
}

// However play had left a member, what is written is read back whole: held at the nearer limit.
TEST_F(WrittenLimitsTest, EveryMemberIsWrittenWithinWhatItsReaderTakes) {
  constexpr int kMostInt = std::numeric_limits<int>::max();
  const struct {
    const char* name;
    void (*push)(PlayerData&);
    bool (*held)(const PlayerData&);
  } cases[] = {
      {"a level past the most", [](PlayerData& p) { p.Level = kMostInt; },
       [](const PlayerData& p) { return p.Level == kMostCount; }},
      {"a level below the first", [](PlayerData& p) { p.Level = -3; },
       [](const PlayerData& p) { return p.Level == 1; }},
      {"experience past the most", [](PlayerData& p) { p.XP = 1'000'000.125f; },
       [](const PlayerData& p) { return p.XP == kMostExperience; }},
      {"experience that is no number", [](PlayerData& p) { p.XP = std::nanf(""); },
       [](const PlayerData& p) { return p.XP == 0; }},
      {"games played past the most", [](PlayerData& p) { p.GameStats.TotalGamePlayed = kMostInt; },
       [](const PlayerData& p) { return p.GameStats.TotalGamePlayed == kMostCount; }},
      {"a negative streak", [](PlayerData& p) { p.GameStats.CurrentWinStreak = -1; },
       [](const PlayerData& p) { return p.GameStats.CurrentWinStreak == 0; }},
      {"a day past the ladder", [](PlayerData& p) { p.DailyRewardCycleCount = kDailyRewardDays; },
       [](const PlayerData& p) { return p.DailyRewardCycleCount == kDailyRewardDays - 1; }},
      {"winnings past what a count holds",
       [](PlayerData& p) { p.GameStats.TotalWinningAmount = std::numeric_limits<std::int64_t>::max(); },
       [](const PlayerData& p) {
         return p.GameStats.TotalWinningAmount == std::numeric_limits<std::int64_t>::max();
       }},
  };
  for (const auto& [name, push, held] : cases) {
    push(Record());
    Frame();
    Restart();
    ExpectNothingDamaged();
    EXPECT_TRUE(held(Record())) << name << ": " << ToJson(Record());
    Record() = PlayerData{.Info = Record().Info, .Currency = Record().Currency};
    Frame();
  }
}

TEST_F(WrittenLimitsTest, AStoredRowOutOfRangeTakesItsDefault) {
  const Money before{wallet::Coins(), wallet::Diamonds()};
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  RestartWithRows({{keys::OwedDiamonds.Name(), kHuge},
                   {keys::OwedCoins.Name(), std::int64_t{1} << 40},
                   {keys::FreeSpinValueTotal.Name(), kHuge},
                   {keys::PlayerShooterForce(0).Name(), std::int64_t{keys::kMostStatistic + 1}},
                   {keys::PlayerShooterForceValue.Name(), 1e300}});
  ExpectNothingDamaged();
  EXPECT_EQ(Gain(), Money{});
  EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), before);
  EXPECT_EQ(keys::FreeSpinValueTotal.Get(), 0);
  EXPECT_EQ(keys::PlayerShooterForce(0).Get(), 0);

  // At its limit a row is one that the game could have written, and stands.
  RestartWithRows({{keys::OwedDiamonds.Name(), std::int64_t{std::numeric_limits<int>::max()}}});
  EXPECT_EQ(wallet::Diamonds(), std::numeric_limits<int>::max());
}

TEST_F(WrittenLimitsTest, WhatPlayWritesToTheStoreIsHeldAtItsLimits) {
  keys::PlayerShooterForceValue.Set(9);
  keys::Player1SlingShotLineDistance.Set(-4);
  keys::PlayerShooterForce(3).Set(keys::kMostStatistic + 5);
  keys::Win100Classicgame.Set(std::numeric_limits<int>::max());
  keys::Win100Classicgame.Add();
  Frame();
  Stop();
  const Store::Values stored = Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll();
  EXPECT_EQ(stored.at(keys::PlayerShooterForceValue.Name()), Store::Value{double{keys::kMostBarValue}});
  EXPECT_EQ(stored.at(keys::Player1SlingShotLineDistance.Name()), Store::Value{0.0});
  EXPECT_EQ(stored.at(keys::PlayerShooterForce(3).Name()), Store::Value{std::int64_t{keys::kMostStatistic}});
  EXPECT_EQ(stored.at(keys::Win100Classicgame.Name()),
            Store::Value{std::int64_t{std::numeric_limits<int>::max()}});
}

}  // namespace
}  // namespace carrom
