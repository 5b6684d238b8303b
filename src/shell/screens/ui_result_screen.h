// What a match announces, and its end. The code is split by concern:
//
//   ui_result_screen.cpp          the banners and the outcome
//   ui_result_screen_rewards.cpp  the prize, the chest and the request for a review
//   ui_result_screen_leaving.cpp  going home, and the rematch
#pragma once

#include <string>

#include "match/rules/player.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/chest_type.h"
#include "shell/data/owed_reward.h"
#include "shell/ui/kit.h"

namespace carrom {

/// Shows the banners in the middle of a match and the panel at its end, pays a win and offers a rematch.
class UIResultScreen final : public Component {
 public:
  struct Banner {
    Handle<Animator> TurnTextBg;  ///< "In" shows it for a moment.
    Handle<Label> TurnTxt;        ///< A foul or the outcome.
    Handle<Label> YouStart;       ///< Who opens, over one of the next two.
    Handle<Node> PotThe;
    Handle<Label> Scoreatleast12firsttowin;
    Handle<Image> PuckImage;  ///< In `PotThe`: the men of the side that opens.
  };
  struct Side {
    Handle<Label> name;
    kit::PortraitView portrait;
    // All hidden at first.
    Handle<Node> victory;  ///< Decorates the panel when this side has won.
    Handle<Node> coins;    ///< The prize, on its way to this side.
    Handle<Node> bubble;   ///< What it says about a rematch.
    Handle<Label> words;
  };
  struct View {
    Banner banner;
    Handle<Node> _Root;  ///< The panel, hidden at first.
    Handle<Label> ClaiscPoint;
    Handle<Image> m_Monument;
    Handle<Label> _CurrencyText;
    Side player;
    Side opponent;
    Handle<Label> ResultScreen_Cointxt;
    Handle<Image> ChestImageResult;
    /// "ResultCoinAnimationAlpha" puts the chest in the prize's place; "ChestSlotFull" says why there is
    /// none.
    Handle<Animator> reward;
    Handle<Animator> Rematchobj;  ///< "RematchOut" takes the buttons away.
    Handle<Node> FireWork1;       ///< For any winner but the computer; hidden at first.
  };

  static inline Handle<UIResultScreen> Instance;

  explicit UIResultScreen(View view) : view_(std::move(view)) {}

  /// Shows `Data` on the banner: with `Check`, as the opening of the match.
  void AnimationTextMiddle(const std::string& Data, bool Check) const;
  bool IsShown() const { return view_._Root->IsActive(); }

  // Only the first press of either counts.
  void OnBackButtonClick();
  void RematchMethod();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowProfiles() const;
  void AnnounceOpening() const;
  void OnFoul() const { AnimationTextMiddle("FOUL", false); }
  void OnGameOverEventHandler(const Player& player, WinType winType);
  bool HasAPersonWon() const;
  void Show();
  void showInter();
  void SetWinUI();

  void PayPrize();
  void WinChestSelected();
  /// No chest slot is free.
  static bool IsAllMissionComplete();
  Routine ShowChest(ChestType kind);
  Routine ShowSlotsFull();
  void chestCome() const { _chestCome.Play(); }
  void chestGone() const { _ChestGone.Play(); }
  void AskForReview();

  /// False when the player has chosen already.
  bool TakeChoice();
  Routine AskForRematch();
  /// Draws the computer's answer, and takes the fee if it is yes.
  static bool AgreeRematch();
  static void GoHome();
  static void PopupSoundPlay();
  static void PopupSoundoutPlay();

  View view_;
  AudioRef _WinScreen{"WinScreen"};
  AudioRef _LoseScreen{"LoseScreen"};
  AudioRef _chestCome{"ChestCome"};
  AudioRef _ChestGone{"ChestGone"};
  bool isUISet = false;  ///< Player 1 has won.
  OwedReward prize_;
  bool has_chosen_ = false;
};

}  // namespace carrom
