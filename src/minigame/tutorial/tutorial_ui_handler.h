// The tutorial's panel.
#pragma once

#include "minigame/steps.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Shows the texts of the announced step. The panel is open before the first shot and after the pot; in
/// between, the texts stand on a card above the board.
class TutorialUIHandler final : public Component {
 public:
  struct Texts {
    Handle<Label> _InfoTitle;
    Handle<Label> _DescriptionText;
  };
  struct View {
    Handle<Popup> TutorialCanvas;
    Texts panel_texts;
    Handle<Animator> card;  ///< With the clip "Turn", for when its texts change.
    Texts card_texts;
    Handle<Node> opening;  ///< The panel's picture at the start.
    Handle<Node> ending;   ///< And at the end.
    Handle<Node> _StartTutButton;
    Handle<Node> _TutCompleteButton;
    Handle<Node> _TutCompleteYesButton;
  };

  explicit TutorialUIHandler(View view) : view_(std::move(view)) {}

  void SetTutMessage(TutorialType step, bool buttons_shown);

 private:
  void OnCreate() override;
  void OnStart() override;
  /// Opens the panel for the end, once the pot has been enjoyed.
  Routine data();
  void ShowButtons(bool start, bool end) const;
  void CloseCanvas();

  View view_;
};

}  // namespace carrom
