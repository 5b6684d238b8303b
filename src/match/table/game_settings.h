// Each table's looks, and the profile of the opponent who is met there: assets/data/GameSettingsData.json.
#pragma once

#include <array>
#include <vector>

#include "shell/data/min_max.h"
#include "shell/prelude.h"

namespace carrom {

struct GameTableData {
  int _ID = 0;
  Picture _BoardPrefab = nullptr;
  Picture _TableIcon = nullptr;
  Picture BackGroundImage = nullptr;

  // What the opponent search draws from.
  MinMax MarbleSelectedRange;
  MinMax ShooterSelectedRange;
  MinMax LevelSelectedRange;
  MinMax GamesPlayedSelectedRange;
  MinMax PowerImageSelectedRange;
  MinMax HighestCoinRelatedRange;

  // What it drew last, brought up to date by the matches since. Never saved.
  int FinalMarbleValue = 0;
  int FinalShooterValue = 0;
  int FinalLevelValue = 0;
  int FinalPowerImage = 0;
  int FinalGamesPlayedValue = 0;
  int FinalGamesWinRate = 0;  ///< In percent.
  int FinalGamesWon = 0;
  double FinalHighestCoinValue = 0;
  float FinalRandomXpBarValue = 0;
  std::array<bool, 5> FinalRecentGames{};  ///< Newest first; true is a win.
};

class GameSettings {
 public:
  GameSettings();

  static GameSettings& pInstance() { return Shared<GameSettings>(); }

  /// A record of zeros when no table has that id.
  GameTableData GetTableData(int id) const;

  void setFinalMarblevalue(int tableid, int value) { At(tableid).FinalMarbleValue = value; }
  void setFinalShooterValue(int tableid, int value) { At(tableid).FinalShooterValue = value; }
  void setFinalLevelValue(int tableid, int value) { At(tableid).FinalLevelValue = value; }
  void setFinalPowerImage(int tableid, int value) { At(tableid).FinalPowerImage = value; }
  void setFinalGamesPlayedValue(int tableid, int value) { At(tableid).FinalGamesPlayedValue = value; }
  void setFinalGamesWinRate(int tableid, int value) { At(tableid).FinalGamesWinRate = value; }
  void setFinalGamesWon(int tableid, int value) { At(tableid).FinalGamesWon = value; }
  void setFinalHighestCoinValue(int tableid, int value) { At(tableid).FinalHighestCoinValue = value; }
  void setFinalRandomXpBarValue(int tableid, float value) { At(tableid).FinalRandomXpBarValue = value; }
  void setFinalRecentGamesAfterWinLoss(int tableid, int targetno, bool value) {
    At(tableid).FinalRecentGames.at(targetno) = value;
  }
  /// Makes up all five results.
  void setFinalRecentGames(int tableid);

 private:
  GameTableData& At(int tableid) { return _GameTables.at(tableid); }

  std::vector<GameTableData> _GameTables;  ///< A table's id is its place.
};

}  // namespace carrom
