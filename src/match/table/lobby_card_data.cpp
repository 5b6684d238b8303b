/*
 * Builds the card lists for both currency types from one data file, with the same reader for each.
 */
#include "match/table/lobby_card_data.h"

#include "engine/storage/json.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

std::vector<LobbyCardData> ReadCards(std::string_view list) {
  std::vector<LobbyCardData> cards;
  for (const engine::Json& card : engine::LoadData("LobbyCards")[list].Items()) {
    // The id is bounded by the table count because it selects a table's settings; page, prize and
    // fee have only a lower bound. File order is kept, and a search by page takes the first match.
    cards.push_back({._LobbyName = card["name"].Text(),
                     .ID = card["id"].Int(0, kTableCount - 1),
                     ._IndexValue = card["page"].Int(0),
                     ._PrizeValue = card["prize"].Int(0),
                     ._EntryFeeValue = card["fee"].Int(0),
                     ._GameRules = card["rules"].Text(),
                     .PlayPoint_GameRules = card["free_style_rules"].Text()});
  }
  return cards;
}

}  // namespace

LobbyVirtualMoneyDataSO::LobbyVirtualMoneyDataSO() : _LobbyVirtualGameCardData(ReadCards("virtual_money")) {}

LobbyRealMoneyDataSO::LobbyRealMoneyDataSO() : _LobbyRealGameCardData(ReadCards("real_money")) {}

}  // namespace carrom
