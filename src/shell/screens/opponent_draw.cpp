#include "shell/screens/opponent_draw.h"

#include "match/controller/game_manager.h"

namespace carrom {
namespace {

/// One of the first `choices` numbers from `first` on, passing over `skipped`.
int DrawSkipping(int first, int choices, int skipped, RandomSource& random) {
  const int drawn = random.Int(first, first + choices);
  return drawn < skipped ? drawn : drawn + 1;
}

void SetBar(const FloatKey& bar, const CountKey& statistic) {
  bar.Set(static_cast<float>(statistic.Get()) / kBarSteps);
}

void DrawEquipment(const GameTableData& table) {
  const int puck_set =
      GiveMeANumberOfMarble1(table.MarbleSelectedRange, keys::PlayerMarbleSelected.Get(), Random());
  const int striker = DrawWhole(table.ShooterSelectedRange, Random());
  const int power = DrawWhole(table.PowerImageSelectedRange, Random());

  GameSettings& settings = GameSettings::pInstance();
  settings.setFinalMarblevalue(table._ID, puck_set);
  settings.setFinalShooterValue(table._ID, striker);
  settings.setFinalPowerImage(table._ID, power);
  Match().m_PucksImage.SetSpriteSelectAiBot(puck_set);

  // The items are as strong as the player's own copies, upgrades included.
  SetBar(keys::AiShooterForceValue, keys::PlayerShooterForce(striker));
  SetBar(keys::AiShooterAimValue, keys::PlayerShooterAim(striker));
  SetBar(keys::AiShooterTimeValue, keys::PlayerShooterTime(striker));
  SetBar(keys::AiPowerForceValue, keys::PlayerPowerForce(power));
  SetBar(keys::AiPowerAimValue, keys::PlayerPowerAim(power));
  SetBar(keys::AiPowerTimeValue, keys::PlayerPowerTime(power));
}

void DrawRecord(const GameTableData& table) {
  constexpr MinMax kWinPercent{30, 50};
  constexpr MinMax kExperience{0.1f, 0.9f};
  const int played = DrawWhole(table.GamesPlayedSelectedRange, Random());
  const int percent = DrawWhole(kWinPercent, Random());

  GameSettings& settings = GameSettings::pInstance();
  settings.setFinalLevelValue(table._ID, DrawWhole(table.LevelSelectedRange, Random()));
  settings.setFinalGamesPlayedValue(table._ID, played);
  settings.setFinalGamesWinRate(table._ID, percent);
  settings.setFinalGamesWon(table._ID, played * percent / 100);
  settings.setFinalHighestCoinValue(table._ID, DrawWhole(table.HighestCoinRelatedRange, Random()));
  settings.setFinalRandomXpBarValue(table._ID, Random().Float(kExperience._Min, kExperience._Max));
  settings.setFinalRecentGames(table._ID);
}

}  // namespace

int DrawWhole(MinMax range, RandomSource& random) {
  return random.Int(static_cast<int>(range._Min), static_cast<int>(range._Max));
}

int GiveMeANumberOfMarble1(MinMax range, int players_set, RandomSource& random) {
  const int first = static_cast<int>(range._Min);
  const int count = static_cast<int>(range._Max) - first;
  const bool must_skip = count > 1 && players_set >= first && players_set < first + count;
  return must_skip ? DrawSkipping(first, count - 1, players_set, random) : DrawWhole(range, random);
}

int GiveMeANumberOfMarble(int unlocked, int players_set, RandomSource& random) {
  return DrawSkipping(0, std::clamp(unlocked, 1, kPuckSetCount - 1), players_set, random);
}

void AllDataSetAi() {
  const GameTableData table = Match().TableData();
  DrawEquipment(table);
  DrawRecord(table);
}

}  // namespace carrom
