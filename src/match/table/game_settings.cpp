/*
 * Loads a profile for each table and keeps the opponent figures last drawn for it. Reading checks
 * that a table's id equals its place in the list, because the setters index by id and throw for
 * one that is out of range. GetTableData searches instead, and hands out a copy that later setters
 * do not touch.
 */
#include "match/table/game_settings.h"

#include "engine/storage/json.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

/// Whole numbers from the first up to but not including the second, which is at most `end`.
MinMax ReadRange(const Json& json, int end = 1'000'000'000) {
  const std::vector<Json> ends = json.Items(2);
  // The first bound stops at end - 1 to leave room for the second, which is at least one higher,
  // so no range is empty. With an end of 5, the pair 2 and 5 stands for 2, 3 and 4.
  const int min = ends[0].Int(0, end - 1);
  return {static_cast<float>(min), static_cast<float>(ends[1].Int(min + 1, end))};
}

GameTableData ReadTable(const Json& json, int id) {
  GameTableData table{._ID = json["id"].Int(id, id),
                      ._BoardPrefab = LoadPicture(json["board"].Text()),
                      ._TableIcon = LoadPicture(json["emblem"].Text()),
                      .BackGroundImage = LoadPicture(json["background"].Text()),
                      .MarbleSelectedRange = ReadRange(json["puck_set"], kPuckSetCount),
                      .ShooterSelectedRange = ReadRange(json["striker"], kStrikerCount),
                      .LevelSelectedRange = ReadRange(json["level"]),
                      .GamesPlayedSelectedRange = ReadRange(json["games_played"]),
                      .PowerImageSelectedRange = ReadRange(json["power"], kPowerCount),
                      .HighestCoinRelatedRange = ReadRange(json["highest_coins"])};
  // Until the first search the opponent is the table's most modest one.
  table.FinalMarbleValue = static_cast<int>(table.MarbleSelectedRange._Min);
  // Win rate, games won, experience bar and recent results have no range to start from and keep
  // their zeros.
  table.FinalShooterValue = static_cast<int>(table.ShooterSelectedRange._Min);
  table.FinalLevelValue = static_cast<int>(table.LevelSelectedRange._Min);
  table.FinalPowerImage = static_cast<int>(table.PowerImageSelectedRange._Min);
  table.FinalGamesPlayedValue = static_cast<int>(table.GamesPlayedSelectedRange._Min);
  table.FinalHighestCoinValue = table.HighestCoinRelatedRange._Min;
  return table;
}

}  // namespace

GameSettings::GameSettings() {
  for (const Json& table : LoadData("GameSettingsData")["tables"].Items(kTableCount)) {
    // The size before the insertion is the id that the new table must carry.
    _GameTables.push_back(ReadTable(table, static_cast<int>(_GameTables.size())));
  }
}

GameTableData GameSettings::GetTableData(int id) const {
  const auto table = std::ranges::find(_GameTables, id, &GameTableData::_ID);
  return table != _GameTables.end() ? *table : GameTableData{};
}

void GameSettings::setFinalRecentGames(int tableid) {
  for (bool& won : At(tableid).FinalRecentGames) won = Random().Int(0, 2) == 1;
}

}  // namespace carrom
