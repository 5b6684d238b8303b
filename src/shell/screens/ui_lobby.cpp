/*
 * Takes the entry fee of the table on show and starts the search for an opponent. One event hands
 * the chosen page to LobbyDataHandler, and another brings the card whose fee is kept in
 * _PriceValue until the play button spends it.
 */
#include "shell/screens/ui_lobby.h"

#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/wallet.h"
#include "shell/screens/table_pager.h"

namespace carrom {

void UILobby::OnCreate() {
  if (!Instance) Instance = this;
  Listen(TablePager::onPageSelect, [](int page) { LobbyDataHandler::_Instance->SetPageData(page); });
  Listen(LobbyDataHandler::setPlayerLobbyData, &UILobby::SetLobbyCardData);
  Listen(Match().UIOnCurrencyUpdateEvent, &UILobby::OnCurrencyUpdate);
}

// The listeners were set in OnCreate, so this reaches them. Until a card arrives the fee is 0.
void UILobby::OnStart() { TablePager::onPageSelect.Raise(0); }

void UILobby::OnCurrencyUpdate() const {
  for (const Handle<WalletCounter>& counter : view_.counters) counter->Refresh();
}

void UILobby::SetLobbyCardData(const LobbyCardData& lobbyCardData, int /*pageIndex*/) {
  _PriceValue = lobbyCardData._EntryFeeValue;
}

void UILobby::onStartSetAllLobbyCardsData(const std::vector<LobbyCardData>& uiLobbyCardData) const {
  for (const LobbyCardData& card : uiLobbyCardData) {
    // The label is found by the card's _IndexValue, not by its place in the list; an index without
    // a label throws.
    view_._RulesText.at(card._IndexValue)->text =
        Match().PlayPointMode ? card.PlayPoint_GameRules : card._GameRules;
  }
}

void UILobby::OnPlayButtonClick(Handle<Button> button) {
  constexpr float kRestSeconds = 0.3f;
  PlayClick();
  mButton = std::move(button);
  // Locked before paying, so that a second tap cannot pay again. After a payment it stays locked
  // while the scene changes; after a refusal it is freed in 0.3 seconds.
  mButton->SetInteractable(false);
  if (wallet::Spend(Money::Coins(_PriceValue))) return OpenGameScene();
  After(kRestSeconds, &UILobby::ResetButtonState);
  UIChestPopUp::Instance->ShowCoindiamondPopup(_PriceValue);
}

void UILobby::OpenGameScene() {
  Match().SelectGameMode(GameMode::PRACTICE);
  Match()._EnableBot = true;
  Scene().Load(scene::kMatchMaking);
}

}  // namespace carrom
