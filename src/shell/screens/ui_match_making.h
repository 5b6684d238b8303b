// The search for an opponent, which always finds the computer.
#pragma once

#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"

namespace carrom {

/// Flips the coin, presents an opponent, shows the stakes and loads the match. A rematch skips the search.
class UIMatchMaking final : public Component {
 public:
  struct Side {
    Handle<Label> name;
    kit::PortraitView portrait;
    Handle<Node> fee_panel;  ///< Hidden at first, like the particles.
    Handle<Label> fee;
    Handle<Node> particles;
  };
  struct View {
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

  /// For the reel, as it comes to rest: shows the opponent a moment later.
  void ChangeOpponentImage() { StartRoutine(ChangeOpponentImageCO()); }

 private:
  void OnStart() override;
  void ShowPlayerAndTable() const;
  static void TossMethod();
  void ProceedToMatchMake();
  void PlayWithBot();
  Routine StartMatchCO();
  Routine ChangeOpponentImageCO();
  void SetOpponentAvatar() const;

  View view_;
  AudioRef _MatchSearch{"MatchSearch"};
  AudioRef _MatchFound{"MatchFound"};
};

}  // namespace carrom
