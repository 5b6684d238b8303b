// The search for an opponent, which always finds the computer.
#pragma once

#include "engine/graphics/particles.h"
#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"

namespace carrom {

/// Flips the coin, presents an opponent, shows the stakes and loads the match. A rematch skips the search.
class UIMatchMaking final : public Component {
 public:
  struct Side {
    Handle<Label> name;
    kit::PortraitView portrait;
    Handle<Node> fee_panel;  ///< Hidden at first, like the last two.
    Handle<Label> fee;
    Handle<Node> stake;  ///< Its fee, on the way to the prize.
    Handle<Particles> particles;
  };
  struct View {
    Handle<Label> HeaderCoinValue;
    Handle<Label> ClaiscPoint;  ///< The variant.
    Handle<Image> m_Monument;   ///< The table's emblem.
    Side player;
    Side opponent;               ///< Whose face is hidden at first.
    Handle<Animator> _Anim;      ///< "Start" spins a reel of faces, and "Stop" brings it to rest.
    Handle<Image> MaskEndAvtar;  ///< The face that it rests on.
    Handle<Node> MixedCoinBg;    ///< The prize's panel, hidden at first.
    Handle<Label> _CoinAmoutText;
  };

  explicit UIMatchMaking(View view) : view_(std::move(view)) {}

  /// Shows the opponent a moment later.
  void ChangeOpponentImage() { StartRoutine(ChangeOpponentImageCO()); }

 private:
  void OnStart() override;
  std::array<const Side*, 2> sides() const { return {&view_.player, &view_.opponent}; }
  void ShowPlayerAndTable() const;
  static void TossMethod();
  void ProceedToMatchMake();
  void PlayWithBot();
  Routine StartMatchCO();
  Routine ChangeOpponentImageCO();
  void SetOpponentAvatar() const;
  static void LoadMatch();

  View view_;
  AudioRef _MatchSearch{"MatchSearch"};
  AudioRef _MatchFound{"MatchFound"};
};

/// Sits on the reel of faces, whose clip "Stop" reaches the screen through it.
class UIMatchMakingAnimation final : public Component {
 public:
  Handle<UIMatchMaking> _UIMatchMaking;

  void ChangeOpponentImage() const {
    if (_UIMatchMaking) _UIMatchMaking->ChangeOpponentImage();
  }
};

}  // namespace carrom
