// The tables that the player chooses from: assets/data/LobbyCards.json.
#pragma once

#include <string>
#include <vector>

namespace carrom {

struct LobbyCardData {
  std::string _LobbyName;
  int ID = 0;           ///< Selects the table's settings, layout and chests.
  int _IndexValue = 0;  ///< Its page in the carousel.
  int _PrizeValue = 0;
  int _EntryFeeValue = 0;
  std::string _GameRules;           ///< For "Disc Pool" and "Carrom Game".
  std::string PlayPoint_GameRules;  ///< For "Free Style".
};

/// The tables that are played for coins. Reached through `Shared`.
struct LobbyVirtualMoneyDataSO {
  LobbyVirtualMoneyDataSO();

  std::vector<LobbyCardData> _LobbyVirtualGameCardData;
};

/// The tables of the other currency type, of which the game has none.
struct LobbyRealMoneyDataSO {
  LobbyRealMoneyDataSO();

  std::vector<LobbyCardData> _LobbyRealGameCardData;
};

}  // namespace carrom
