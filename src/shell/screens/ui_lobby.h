// The list of tables, and paying to play on one.
#pragma once

#include <vector>

#include "match/table/lobby_card_data.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {

/// Keeps the fee of the table that the carousel shows, and takes it for a match.
class UILobby final : public Component {
 public:
  struct View {
    std::vector<Handle<Label>> _RulesText;        ///< Of each card, by page.
    std::vector<Handle<WalletCounter>> counters;  ///< The header's.
  };

  static inline Handle<UILobby> Instance;

  explicit UILobby(View view) : view_(std::move(view)) {}

  /// Gives each card the rules of the chosen variant.
  void onStartSetAllLobbyCardsData(const std::vector<LobbyCardData>& uiLobbyCardData) const;
  /// Pays the fee and starts the search, or offers the coins that are missing.
  void OnPlayButtonClick(Handle<Button> button);
  void OnCurrencyUpdate() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetLobbyCardData(const LobbyCardData& lobbyCardData, int pageIndex);
  void ResetButtonState() { mButton->SetInteractable(true); }
  static void OpenGameScene();

  View view_;
  int _PriceValue = 0;
  Handle<Button> mButton;
};

}  // namespace carrom
