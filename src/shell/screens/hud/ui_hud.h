// The heads-up display of a match.
#pragma once

#include <array>
#include <string>

#include "match/rules/player.h"
#include "shell/screens/hud/player_profile.h"

namespace carrom {

/// Shows who plays, whose turn it is, the time that is left, the scores and the prize.
class UIHUD final : public Component {
 public:
  struct View {
    std::array<PlayerProfile, 2> _Profiles;  ///< Player 1's and player 2's.
    Handle<Label> _CoinText;                 ///< The prize.
    Handle<Label> _CurrencyText;             ///< The player's coins.
    Handle<Node> _InGameHUD;                 ///< What goes when the match is over; not this component's node.
  };

  explicit UIHUD(View view) : view_(std::move(view)) {}

 private:
  void OnStart() override;
  void SetUI();
  void SetDetails();
  const PlayerProfile& ProfileOf(Turn turn) const { return view_._Profiles[IndexOf(turn)]; }

  void OnTurnChange(Turn turn, bool isSameTurn);
  void ShowWhoseTurn();
  void SetTimer(Turn turn, float currentTime, float totalTime);
  void StopTimer();
  void UpdatePlayerScore(const Player& player);
  void CheckNearWin();
  void SwitchHUD(const std::string& type);
  void ResetUI() { view_._InGameHUD->SetActive(!isHudActivate); }
  void OnCurrencyUpdate();

  View view_;
  int seconds_shown_ = 0;
  bool isHudActivate = false;  ///< The match is over.
  bool OnlyOneTime = false;    ///< The opponent has remarked that it is about to win.
};

}  // namespace carrom
