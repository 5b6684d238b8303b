/*
 * Defines every achievement and quest as a row in a table and answers questions about a Goal by
 * looking its row up. The kind picks the family and the number picks the row, the store flags, the
 * emblem and the reward, so all of these must agree on the numbering. Counts are read afresh on
 * each question, and nothing is cached here.
 */
#include "progression/achievements/goals.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "progression/reward_tables.h"
#include "shell/data/player_data_manager.h"

namespace carrom {
namespace {

struct Rule {
  // Called whenever the goal is judged or drawn, so it should stay cheap and change nothing.
  int (*count)();
  // Must be above zero, since Progress divides by it.
  int target;
  std::string_view verb;
  std::string_view title;
  std::string_view text_when_met = {};  ///< Where it is not the usual one.
};

// Makes a plain function for each key, because Rule holds a function pointer, which cannot carry
// the key along.
template <const CountKey& kKey>
int Stored() {
  return kKey.Get();
}

// The number must be that of the quest's own row, as the daily reset clears the counters by quest
// number.
template <int kQuest>
int Today() {
  return keys::QuestUsed(kQuest).Get();
}

int GamesWon() { return PlayerDataManager::pPlayerData().GameStats.TotalGameWon; }
int Level() { return PlayerDataManager::pPlayerData().Level; }

// Looks at the reached flags and not at the counters, so the other quests must be marked before
// this one is judged. It leaves itself out, which makes kQuestCount - 1 the highest result, and
// that is the target of its row.
int OtherQuestsReached() {
  int reached = 0;
  for (int quest = 0; quest < kQuestCount; ++quest) {
    if (quest != kAllQuestsQuest && keys::QuestsOpen(quest).IsSet()) ++reached;
  }
  return reached;
}

// The position of a row is its goal number, under which the flags are stored, so moving a row
// would hand a player's saved progress flags to another goal. The target decides, not the number
// in a key's name: Unlock7Powers is met at 15.
constexpr std::array<Rule, kAchievementCount> kAchievements{{
    {GamesWon, 1, "WON", "Welcome to Carrom"},
    {Stored<keys::Win100Classicgame>, 100, "WON", "Win 100 Classic game"},
    {Stored<keys::Win100pointsgame>, 100, "WON", "Win 100 points game"},
    {Stored<keys::winThreegameinrow>, 3, "WON", "Win three game in row"},
    {Stored<keys::winfivegamesinrow>, 5, "WON", "win five games in row"},
    {Stored<keys::wintengameinrow>, 10, "WON", "win ten game in row"},
    {Stored<keys::Pottotalof1000ball>, 1000, "POTTED", "Pot a total of 1000 ball", "POTTED  1000 OF 1000"},
    {Stored<keys::Wingameinsingleturn>, 50, "WON", "Win a game in single turn"},
    {Stored<keys::freecoins100times>, 100, "EARNED", "Earn free coins 100 times"},
    {Stored<keys::Spinthewheel100times>, 100, "COMPLETED", "Spin the wheel 100 times"},
    {Stored<keys::Unlock7shooters>, 6, "UNLOCKED", "Unlock 6 Epic Strikers"},
    {Stored<keys::Unlock7Powers>, 15, "UNLOCKED", "Unlock 15 Powers"},
    {Stored<keys::Unlock7Marbles>, 5, "UNLOCKED", "Unlock 5 Rare Pucks"},
    {Level, 10, "REACHED", "Reach level 10"},
    {Level, 25, "REACHED", "Reach level 25"},
    {Level, 50, "REACHED", "Reach level 50"},
    {Stored<keys::Unlock5EpicMarbles>, 5, "UNLOCKED", "Unlock 5 Epic Pucks"},
    {Stored<keys::Upgrade7standardshooters>, 7, "UPGRADED", "Upgrade 7 Standard Strikers"},
    {Stored<keys::freediamonds100times>, 100, "EARNED", "Earn Free Diamonds 100 Times"},
    {Stored<keys::Collect200BronzeChest>, 200, "COLLECTED", "Collect 200 Bronze Chest"},
    {Stored<keys::Collect150SilverChest>, 150, "COLLECTED", "Collect 150 Silver Chest"},
    {Stored<keys::Collect100GoldChest>, 100, "COLLECTED", "Collect 100 Gold Chest"},
    {Stored<keys::Collect100PlatinumChest>, 100, "COLLECTED", "Collect 100 Platinum Chest"},
    {Stored<keys::Collect100DiamondChest>, 100, "COLLECTED", "Collect 100 Diamond Chest"},
}};

// Too few rows here would still compile and leave a null count function at the end, so kQuestCount
// has to change together with the rows.
constexpr std::array<Rule, kQuestCount> kQuests{{
    {Today<0>, 5, "WON", "Win 5 Classic game"},
    {Today<1>, 5, "WON", "Win 5 points game"},
    {Today<2>, 50, "POTTED", "Pot a total of 50 ball"},
    {Today<3>, 2, "WON", "Win a game in single turn for 2 times"},
    {Today<4>, 5, "EARNED", "Earn free coins 5 times"},
    {Today<5>, 5, "COMPLETED", "Spin the wheel 5 times"},
    {OtherQuestsReached, kQuestCount - 1, "COMPLETED", "complete all the quests"},
    {Today<7>, 4, "OPENED", "Opened 4 Chest"},
}};

/// What the two kinds keep apart.
struct Family {
  // Points at the first row and knows no length, so a goal's number must be below the GoalCount of
  // its kind.
  const Rule* rules;
  std::string_view emblems;
  Numbered<FlagKey> reached;
  Numbered<FlagKey> claimed;
  Numbered<FlagKey> announced;
};

// The order must match the values of GoalKind, which FamilyOf uses as the index.
constexpr std::array<Family, 2> kFamilies{{
    {kAchievements.data(), "Achievements", keys::AchivementOpen, keys::AchivementCompleted,
     keys::PlayModeAchivCompleted},
    {kQuests.data(), "Quests", keys::QuestsOpen, keys::QuestsCompleted, keys::PlayModeQuestCompleted},
}};

const Family& FamilyOf(const Goal& goal) { return kFamilies[static_cast<std::size_t>(goal.kind)]; }
const Rule& RuleOf(const Goal& goal) { return FamilyOf(goal).rules[goal.number]; }
// Caps what is shown: 130 wins towards 100 read as 100 OF 100 and fill the bar exactly.
int CountUpToTarget(const Rule& rule) { return std::min(rule.count(), rule.target); }

}  // namespace

std::string_view Goal::Title() const { return RuleOf(*this).title; }

std::string Goal::Emblem() const { return fmt::format("{}/{}", FamilyOf(*this).emblems, number); }

GoalReward Goal::Reward() const {
  const auto& tables = Shared<RewardTables>();
  if (kind == GoalKind::kQuest) return {tables.QuestsValue[number], tables.QuestsDiamondValue[number]};
  return {tables.AchivementValue[number], tables.DiamondAchivementValue[number]};
}

// Tells only how the counter stands now. It can become false again, for example when a quest's
// counter is reset, whereas the reached flag lasts until it is cleared.
bool Goal::IsMet() const { return RuleOf(*this).count() >= RuleOf(*this).target; }

float Goal::Progress() const {
  const Rule& rule = RuleOf(*this);
  // Divides as floats, since 30 of 50 would be 0 in whole numbers and not 0.6.
  return static_cast<float>(CountUpToTarget(rule)) / static_cast<float>(rule.target);
}

std::string Goal::ProgressText() const {
  const Rule& rule = RuleOf(*this);
  // At 640 balls the usual form gives "POTTED 640 OF 1000"; from 1000 on the row's own text takes
  // over.
  if (!rule.text_when_met.empty() && IsMet()) return std::string(rule.text_when_met);
  return fmt::format("{} {} OF {}", rule.verb, CountUpToTarget(rule), rule.target);
}

// These three return the key and not its value, so a caller can both test and set the flag through
// it.
FlagKey Goal::reached() const { return FamilyOf(*this).reached(number); }
FlagKey Goal::claimed() const { return FamilyOf(*this).claimed(number); }
FlagKey Goal::announced() const { return FamilyOf(*this).announced(number); }

// Asks the goals themselves and not the cards, so the count does not depend on what has been
// drawn.
int ClaimableCount(GoalKind kind) {
  int count = 0;
  for (int number = 0; number < GoalCount(kind); ++number) {
    if (Goal{kind, number}.IsClaimable()) ++count;
  }
  return count;
}

}  // namespace carrom
