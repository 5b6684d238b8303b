/*
 * Makes up an opponent for the selected table. DrawProfile stores the drawn items and record in
 * GameSettings under the table's ID, and Equip then turns the stored items into the computer's
 * pucks and bar values, so the two must run in that order. Both puck set draws pass over the
 * player's own set by shifting the result, not by drawing again.
 */
#include "shell/screens/opponent_draw.h"

#include "match/controller/game_manager.h"

namespace carrom {
namespace {

/// One of the first `choices` numbers from `first` on, passing over `skipped`.
int DrawSkipping(int first, int choices, int skipped, RandomSource& random) {
  // Numbers from `skipped` on move up by one, which closes the gap. With first 0, choices 3 and
  // skipped 1, a draw of 0 stays 0, while 1 and 2 become 2 and 3.
  const int drawn = random.Int(first, first + choices);
  return drawn < skipped ? drawn : drawn + 1;
}

void SetBar(const FloatKey& bar, const CountKey& statistic) {
  bar.Set(static_cast<float>(statistic.Get()) / kBarSteps);
}

int GiveMeANumberofShooter(const GameTableData& table) {
  return DrawWhole(table.ShooterSelectedRange, Random());
}
int GiveMeANumberofLevel(const GameTableData& table) { return DrawWhole(table.LevelSelectedRange, Random()); }
int GiveMeANumberofPowerImage(const GameTableData& table) {
  return DrawWhole(table.PowerImageSelectedRange, Random());
}
int GiveMeANumberofGamesPlayed(const GameTableData& table) {
  return DrawWhole(table.GamesPlayedSelectedRange, Random());
}
int GiveMeANumberofHighestCoin(const GameTableData& table) {
  return DrawWhole(table.HighestCoinRelatedRange, Random());
}

// DrawWhole leaves out the upper bound, so the rate is 30 to 49 percent.
int GiveMeANumberofTotalGameWinRate() {
  constexpr MinMax kPercent{30, 50};
  return DrawWhole(kPercent, Random());
}

int GiveMeANumberofTotalGameWon(const GameTableData& table) {
  // Multiplies before dividing, so whole-number division does not lose the rate: 87 games at 43
  // percent give 3741 / 100, cut to 37.
  return table.FinalGamesPlayedValue * table.FinalGamesWinRate / 100;
}

float GiveMeANumberofXpBarValie() {
  // Stays off both ends, so the bar looks neither empty nor full.
  constexpr MinMax kShareOfALevel{0.1f, 0.9f};
  return Random().Float(kShareOfALevel._Min, kShareOfALevel._Max);
}

void DrawProfile(const GameTableData& table) {
  GameSettings& settings = GameSettings::pInstance();
  const int id = table._ID;
  settings.setFinalMarblevalue(
      id, GiveMeANumberOfMarble1(table.MarbleSelectedRange, keys::PlayerMarbleSelected.Get(), Random()));
  settings.setFinalShooterValue(id, GiveMeANumberofShooter(table));
  settings.setFinalLevelValue(id, GiveMeANumberofLevel(table));
  settings.setFinalPowerImage(id, GiveMeANumberofPowerImage(table));
  settings.setFinalGamesPlayedValue(id, GiveMeANumberofGamesPlayed(table));
  settings.setFinalGamesWinRate(id, GiveMeANumberofTotalGameWinRate());
  // The games won follow from the games played and the win rate, so this reads the table's data
  // again and has to stay below the two calls that store them.
  settings.setFinalGamesWon(id, GiveMeANumberofTotalGameWon(settings.GetTableData(id)));
  settings.setFinalHighestCoinValue(id, GiveMeANumberofHighestCoin(table));
  settings.setFinalRandomXpBarValue(id, GiveMeANumberofXpBarValie());
  settings.setFinalRecentGames(id);
}

/// The items are as strong as the player's own copies, upgrades included.
void Equip(const GameTableData& drawn) {
  Match().m_PucksImage.SetSpriteSelectAiBot(drawn.FinalMarbleValue);
  SetBar(keys::AiShooterForceValue, keys::PlayerShooterForce(drawn.FinalShooterValue));
  SetBar(keys::AiShooterAimValue, keys::PlayerShooterAim(drawn.FinalShooterValue));
  SetBar(keys::AiShooterTimeValue, keys::PlayerShooterTime(drawn.FinalShooterValue));
  SetBar(keys::AiPowerForceValue, keys::PlayerPowerForce(drawn.FinalPowerImage));
  SetBar(keys::AiPowerAimValue, keys::PlayerPowerAim(drawn.FinalPowerImage));
  SetBar(keys::AiPowerTimeValue, keys::PlayerPowerTime(drawn.FinalPowerImage));
}

}  // namespace

int DrawWhole(MinMax range, RandomSource& random) {
  return random.Int(static_cast<int>(range._Min), static_cast<int>(range._Max));
}

int GiveMeANumberOfMarble1(MinMax range, int players_set, RandomSource& random) {
  const int first = static_cast<int>(range._Min);
  const int count = static_cast<int>(range._Max) - first;
  // Skips only if the player's set lies in the range and another is left. For 2 to 5 and set 3 it
  // draws from two numbers and gives 2 or 4; a range with one number may give the player's own
  // set.
  const bool must_skip = count > 1 && players_set >= first && players_set < first + count;
  return must_skip ? DrawSkipping(first, count - 1, players_set, random) : DrawWhole(range, random);
}

int GiveMeANumberOfMarble(int unlocked, int players_set, RandomSource& random) {
  // At least one choice remains even with nothing unlocked. The upper limit leaves room for the
  // shift by one, so the result stays below kPuckSetCount.
  return DrawSkipping(0, std::clamp(unlocked, 1, kPuckSetCount - 1), players_set, random);
}

void AllDataSetAi() {
  DrawProfile(Match().TableData());
  // The table's data is fetched again so that Equip works from what was just drawn.
  Equip(Match().TableData());
}

}  // namespace carrom
