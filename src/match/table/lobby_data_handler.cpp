/*
 * Finds the card for a carousel page among those of the current currency type and keeps a copy as
 * the selection.
 */
#include "match/table/lobby_data_handler.h"

#include "match/controller/game_manager.h"

namespace carrom {

void LobbyDataHandler::OnCreate() {
  if (!_Instance) _Instance = this;
}

const std::vector<LobbyCardData>& LobbyDataHandler::Cards() {
  if (Match()._CurrencyType == CurrencyType::RealMoney)
    return Shared<LobbyRealMoneyDataSO>()._LobbyRealGameCardData;
  return Shared<LobbyVirtualMoneyDataSO>()._LobbyVirtualGameCardData;
}

void LobbyDataHandler::SetPageData(int pageIndex) {
  const auto card = std::ranges::find(Cards(), pageIndex, &LobbyCardData::_IndexValue);
  if (card == Cards().end()) return;
  // Set before the event, so that listeners asking for _LobbyCardData already get the new table.
  selected_ = *card;
  setPlayerLobbyData.Raise(selected_, pageIndex);
}

}  // namespace carrom
