/*
 * Decides whether a side has won, ends the match and writes the result into the stored statistics.
 * CheckForGameWin is asked after credits and fouls, and MyPlayerLooseDueToChancesOver ends a match
 * for inactivity; outside a network match both lead to OnGameOver, which raises the event and,
 * against the computer, updates the counts. Games played go up first, then games won, and the win
 * rate comes last, because each step reads the table again and builds on the one before.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "progression/achievements/play_mode_achivment.h"
#include "shell/data/player_data_manager.h"

namespace carrom {
namespace {

/// A run of wins that an achievement asks for.
struct Streak {
  CountKey wins;
  int target;
};
constexpr Streak kStreaks[] = {
    {keys::winThreegameinrow, 3}, {keys::winfivegamesinrow, 5}, {keys::wintengameinrow, 10}};

constexpr int kClassicWinQuest = 0;
constexpr int kFreeStyleWinQuest = 1;
constexpr int kSingleTurnQuest = 3;

/// `results`, newest first, after one more.
std::array<bool, 5> WithNewest(std::array<bool, 5> results, bool won) {
  // The oldest result falls off the end and the front slot is then overwritten: won, lost, lost,
  // won, won becomes lost, won, lost, lost, won after a defeat.
  std::shift_right(results.begin(), results.end(), 1);
  results.front() = won;
  return results;
}

void SetRecentGameData(bool data) {
  auto& results = PlayerDataManager::pPlayerData().GameStats.RecentGames;
  results = WithNewest(results, data);
}

void AnnounceGoalsOfAWin() {
  PlayModeAchivment::Achiv0Method();
  PlayModeAchivment::Achiv1Method();
  PlayModeAchivment::Achiv2Method();
  PlayModeAchivment::Achiv3Method();
  PlayModeAchivment::Achiv4Method();
  PlayModeAchivment::Achiv5Method();
  PlayModeAchivment::Achiv7Method();
  PlayModeAchivment::Quest0Method();
  PlayModeAchivment::Quest1Method();
  PlayModeAchivment::Quest3Method();
}

}  // namespace

void GameManager::CheckForGameWin(Player& player) {
  // One shot can ask this several times, for each credited side and again after staggered credits.
  // The first win found stands.
  if (mIsGameOver) return;
  const bool has_won = PlayPointMode
                           ? player.pScore >= PlayPointWinScore
                           : player.MenCount() >= BoardGeometry::Instance->GetTotalPucks(player._Type);
  if (!has_won) return;

  mWinningPalyer = &player;
  // In a network match the end would be shown once the peer had agreed.
  if (!IsMultiplayer()) OnGameOver(player, WinType::Normal);
  // Set only after OnGameOver has returned, so listeners to GameOverEvent still read false here.
  mIsGameOver = true;
  pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
}

void GameManager::MyPlayerLooseDueToChancesOver() {
  StopTimer();
  StopAllRoutines();
  mWinningPalyer = &_Player[IndexOf(Other(pMyPlayer->side()))];
  OnGameOver(*mWinningPalyer, WinType::Leave);
  mIsGameOver = true;
  BroadcastConnectionErrorEvent(false, "", 0);
  pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
}

void GameManager::OnGameOver(Player& winningPlayer, WinType winType) {
  mCurrentInActivityCounter = 0;
  GameOverEvent.Raise(winningPlayer, winType);
  if (IsAgainstComputer()) {
    setAiGamePlayed();
    if (&winningPlayer == pMyPlayer) {
      UpdateStatsOnGameWin();
    } else {
      UpdateStatsOnGameLost();
    }
  }
  SwitchHUDEvent.Raise("UI");
  mIsGameOverShown = true;
}

// A match counts as played when its scene starts, finished or not, while TotalGameWon goes up only
// against the computer.
void GameManager::SetInGameAnalyticsRef() {
  if (!IsPassAndPlay()) CountOneMore(PlayerDataManager::pPlayerData().GameStats.TotalGamePlayed);
}

void GameManager::UpdateStatsOnGameWin() {
  PlayerData& player = PlayerDataManager::pPlayerData();
  CountOneMore(player.GameStats.TotalGameWon);
  SetRecentGameData(true);

  (PlayPointMode ? keys::Win100pointsgame : keys::Win100Classicgame).Add();
  keys::QuestUsed(PlayPointMode ? kFreeStyleWinQuest : kClassicWinQuest).Add();
  for (const Streak& streak : kStreaks) streak.wins.Add();
  // TurnChangeOnUI sets this mark when a turn passes. Still zero means the win took a single turn;
  // otherwise it is cleared so that it does not spoil the next one.
  if (keys::SingleTurnData.IsZero()) {
    keys::Wingameinsingleturn.Add();
    keys::QuestUsed(kSingleTurnQuest).Add();
  } else {
    keys::SingleTurnData.Clear();
  }

  AnnounceGoalsOfAWin();
  GainLevels(player, LevelShowData.LevelDataobj.GameWon);
  // The table keeps the computer's results, so a win for the player is entered as false.
  setAiGameRecentGame(false);
  AiGameWinRate();
}

void GameManager::UpdateStatsOnGameLost() {
  SetRecentGameData(false);
  for (const Streak& streak : kStreaks) {
    // A streak that has reached its target survives a defeat, so the goal stays met. After four
    // wins and a loss, the count for 3 stays at 4, while those for 5 and 10 go back to 0.
    if (streak.wins.Get() < streak.target) streak.wins.Set(0);
  }

  GainLevels(PlayerDataManager::pPlayerData(), LevelShowData.LevelDataobj.GameLost);
  setAiGamesWon();
  setAiGameRecentGame(true);
  AiGameWinRate();
  SetAiGameWinXpbar();
}

void GameManager::setAiGamePlayed() {
  const GameTableData table = TableData();
  GameSettings::pInstance().setFinalGamesPlayedValue(table._ID, table.FinalGamesPlayedValue + 1);
}

void GameManager::setAiGamesWon() {
  const GameTableData table = TableData();
  GameSettings::pInstance().setFinalGamesWon(table._ID, table.FinalGamesWon + 1);
}

void GameManager::setAiGameRecentGame(bool data) {
  const GameTableData table = TableData();
  int place = 0;
  // Place 0 is the newest result. Each one moves by a place, so the whole row is written back.
  for (const bool won : WithNewest(table.FinalRecentGames, data)) {
    GameSettings::pInstance().setFinalRecentGamesAfterWinLoss(table._ID, place++, won);
  }
}

void GameManager::AiGameWinRate() {
  const GameTableData table = TableData();
  // Multiplying first keeps the integer division from losing the percentage: 3 won of 8 gives 300
  // / 8 = 37, rounded down. The max prevents a division by zero while no game is recorded.
  const int percent = table.FinalGamesWon * 100 / std::max(table.FinalGamesPlayedValue, 1);
  GameSettings::pInstance().setFinalGamesWinRate(table._ID, percent);
}

void GameManager::SetAiGameWinXpbar() {
  constexpr float kExperienceOfAWin = 0.05f;
  const GameTableData table = TableData();
  GameSettings::pInstance().setFinalRandomXpBarValue(table._ID,
                                                     table.FinalRandomXpBarValue + kExperienceOfAWin);
}

}  // namespace carrom
