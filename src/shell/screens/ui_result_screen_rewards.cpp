/*
 * Pays the prize, gives a chest for a win against the computer and may ask for a review.
 * WinChestSelected runs as the match ends and stores the chest at once, while ShowChest or
 * ShowSlotsFull waits to show the result; PayPrize runs a second after the end. The delays are
 * matched to each other, so changing one may make the animations overlap.
 */
#include "chests/chest_slots.h"
#include "match/controller/game_manager.h"
#include "progression/achievements/play_mode_achivment.h"
#include "shell/data/player_data_manager.h"
#include "shell/screens/ui_result_screen.h"
#include "shell/services/review_request.h"

namespace carrom {
namespace {

// Counting begins 1 second after the match and so ends at 3.5, just before the chest's turn at
// 3.75.
constexpr float kCountSeconds = 2.5f;
// Seconds after the end of the match.
constexpr float kChestAfter = 3.75f;
constexpr float kReviewAfter = 5;

/// The achievement for collecting one kind of chest.
struct Collection {
  CountKey count;
  void (*check)();
};

// Indexed by the value of ChestType, so the rows must keep the order of that enum; otherwise a
// chest would count towards another kind's achievement.
constexpr std::array<Collection, kChestTypeNames.size()> kCollections{{
    {keys::Collect200BronzeChest, PlayModeAchivment::Achiv19Method},
    {keys::Collect150SilverChest, PlayModeAchivment::Achiv20Method},
    {keys::Collect100GoldChest, PlayModeAchivment::Achiv21Method},
    {keys::Collect100PlatinumChest, PlayModeAchivment::Achiv22Method},
    {keys::Collect100DiamondChest, PlayModeAchivment::Achiv23Method},
}};

}  // namespace

void UIResultScreen::PayPrize() {
  // Read before paying, so that the count starts from the old balance: 800 coins and a prize of
  // 200 run from 800 to 1000.
  const auto before = static_cast<float>(wallet::Coins());
  prize_.Pay();
  GameManager::TweenNumber1(before, static_cast<float>(wallet::Coins()), *view_._CurrencyText, kCountSeconds);
  if (!Match().IsAgainstComputer()) return;

  (isUISet ? view_.player : view_.opponent).coins->Show();
  // The prize's label counts down to 0 in the same time, as if the coins were moving to the
  // winner.
  const auto prize = static_cast<float>(Match().pSelectedLobbyTableData._PrizeValue);
  GameManager::TweenNumber1(prize, 0, *view_.ResultScreen_Cointxt, kCountSeconds);
}

void UIResultScreen::WinChestSelected() {
  After(kReviewAfter, &UIResultScreen::AskForReview);
  // With no free slot nothing is stored and no collection is counted, but the review timer is
  // already set.
  if (IsAllMissionComplete()) {
    StartRoutine(ShowSlotsFull());
    return;
  }

  keys::ChestOpenWinPlayer.Set();
  const LobbyCardData& table = Match().pSelectedLobbyTableData;
  const ChestType kind = Random().Pick(ChestKindsOfTable(table.ID));
  chest_slots::Store(kind, table.ID, table._LobbyName);
  const Collection& collection = kCollections[static_cast<std::size_t>(kind)];
  // The count is raised before the check, so that this chest is included.
  collection.count.Add();
  collection.check();
  StartRoutine(ShowChest(kind));
}

bool UIResultScreen::IsAllMissionComplete() { return chest_slots::IsFull(); }

Routine UIResultScreen::ShowChest(ChestType kind) {
  view_.ChestImageResult->picture = LoadPicture("Chests/" + std::string(NameOf(kind)));
  co_await Seconds(kChestAfter);
  view_.reward->SetTrigger("ResultCoinAnimationAlpha");
  co_await Seconds(1);
  chestCome();
  co_await Seconds(0.9f);
  chestGone();
}

Routine UIResultScreen::ShowSlotsFull() {
  co_await Seconds(kChestAfter);
  view_.reward->SetTrigger("ChestSlotFull");
}

void UIResultScreen::AskForReview() {
  const int wins = PlayerDataManager::pPlayerData().GameStats.TotalGameWon;
  // The match is exact, so the request comes at 3, 100 or 200 wins and not at the numbers between.
  if ((wins == 3 || wins == 100 || wins == 200) && rMnagaer::Instance)
    StartRoutine(rMnagaer::Requestreview());
}

}  // namespace carrom
