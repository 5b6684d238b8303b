// Which table is selected.
#pragma once

#include "match/table/lobby_card_data.h"
#include "shell/prelude.h"

namespace carrom {

/// Turns a page of the carousel into the selected table, and announces it. There is one for the whole run.
class LobbyDataHandler final : public Component {
 public:
  static inline Handle<LobbyDataHandler> _Instance;
  /// The table that has been selected, and its page.
  static inline Event<const LobbyCardData&, int> setPlayerLobbyData;

  /// The selected table: the first page's until another is chosen.
  static const LobbyCardData& _LobbyCardData() { return _Instance->selected_; }
  /// The tables of the match controller's currency type.
  static const std::vector<LobbyCardData>& Cards();

  /// Selects the table on that page; a page without one changes nothing.
  void SetPageData(int pageIndex);

 private:
  void OnCreate() override;
  void OnStart() override { SetPageData(0); }

  LobbyCardData selected_;
};

}  // namespace carrom
