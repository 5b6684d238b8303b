// What the player sees of a Lucky Shot. Its code is split by concern:
//
//   mini_game_ui_handler.cpp            the panel, from the start to the collected prize
//   mini_game_ui_handler_placement.cpp  how the pieces come to their places
#pragma once

#include <array>

#include "match/board/carrom_men.h"
#include "minigame/lucky_shot/layouts.h"
#include "minigame/lucky_shot/prizes.h"
#include "minigame/steps.h"
#include "shell/data/owed_reward.h"
#include "shell/data/records.h"
#include "shell/ui/popup.h"

namespace carrom {

class Striker;

/// Lays out the board, and then follows the step machine with the panel: the start, the prize or better luck
/// next time, and the exit and the replay.
class MiniGameTutorialUIHandler final : public Component {
 public:
  /// What lies on the board. All of it but the striker is hidden at first.
  struct Table {
    /// One for each pocket, with the clip "ScalAlpha" and those of the rings.
    std::array<Handle<Animator>, 4> MiniGameObjectCircle;
    std::array<Handle<CarromMen>, PuckPos::kMostPucks> WhitePuckObj;
    Handle<CarromMen> QueenObj;
    Handle<Striker> StrikerObj;
    Handle<Node> slider_handle;
  };

  struct View {
    Handle<Popup> TutorialCanvas;
    Handle<Label> _InfoTitle;
    Handle<Label> _DescriptionText;
    Handle<Node> GroupCoinLuckyShootimg;       ///< The prizes that can be won.
    Handle<Node> HeaderObj;                    ///< The festivities around a prize.
    Handle<Animator> CongratulationCanvasObj;  ///< The prize that was won, with the clip "Collected".
    Handle<Image> prize_heap;
    Handle<Label> prize_amount;
    Handle<Node> BetterLuckNextTimeobj;
    Handle<Node> _StartTutButton;
    Handle<Button> _CollectButton;
    Handle<Node> _TutCompleteButton;
    Handle<Node> _TutCompleteYesButton;
    // Above and below the board, during play.
    Handle<Node> LuckyShootobj;
    Handle<Node> LuckyShootdescriptionobj;
  };

  static inline Handle<MiniGameTutorialUIHandler> Instance;

  static constexpr char kTitle[] = "Lucky Shot";
  static constexpr char kGoal[] = "Land the Gold Queen on the target!";
  /// For so long the pieces lie in a stack on the queen's spot, before they glide to their places.
  static constexpr float kStackedSeconds = 3;
  static constexpr float kGlideSeconds = 1;

  MiniGameTutorialUIHandler(Table table, View view) : table_(std::move(table)), view_(std::move(view)) {}

  /// The one being played.
  const PuckPos& layout() const { return layout_; }
  /// Moves the cycle of layouts on.
  void SetSelectedPosition() const { Shared<LuckyShotLayouts>().Advance(); }

  void SetTutMessage(TutorialType type, bool isButtonActivate);
  void ShowHeading(bool shown) const;
  /// Celebrates on the target, and holds the prize ready for the announcement of the last step. From now on
  /// the prize is owed: should the game end before Collect's coin lands, it is paid at the next chance.
  void SetPrize(const lucky_shot::Ring& prize);
  /// In coins; 0 when there is none.
  int uncollected_prize() const { return WholeCoins(CoinValue.amount().coins); }
  /// Flies the prize to the coin counter, where it is credited.
  void CollectButtonmethod();
  /// After a miss: the exit and the replay.
  Routine BetterluckNexttimePopup();

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine MiniGameObjectRandomNumber();
  void strikercompletedposition();

  /// Opens the panel on the prize, once the target's animation has been enjoyed.
  Routine data();
  /// Fades from the collected prize to the exit and the replay.
  Routine CollectAlphaUsed();
  void CloseCanvas();
  /// Gives the panel these texts, and of its pictures and buttons only `parts`.
  void SetContent(std::string title, std::string description,
                  std::initializer_list<Handle<Node>> parts) const;

  Table table_;
  View view_;
  PuckPos layout_;
  OwedReward CoinValue;
};

}  // namespace carrom
