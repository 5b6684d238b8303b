// The chat of a match against the computer.
#pragma once

#include <initializer_list>

#include "engine/graphics/clip_player.h"
#include "match/match_types.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Shows the player's canned emoji and texts, and makes up the opponent's: now and then a reply, and
/// reactions to what happens on the board. The opponent is silent while the player ignores chat messages.
class ChatMsgScript final : public Component {
 public:
  /// One side's two bubbles. Each plays its entrance whenever it is shown.
  struct Bubbles {
    Handle<Node> UISmileObj;
    Handle<ClipPlayer> SmileVideoplayer;
    Handle<Node> UITextObj;
    Handle<Label> DisplayString;
  };
  struct View {
    Handle<Popup> chatmsgoption;
    Bubbles player;
    Bubbles opponent;
  };

  static inline Handle<ChatMsgScript> Instance;

  explicit ChatMsgScript(View view) : view_(std::move(view)) {}

  // The player's side.
  void ChatAnimIn();
  void SelectedEmojiMethod(int No);
  void SelectedTextMethod(int No);

  // The opponent's reactions: the numbers of the texts, and of the emoji, that it picks one from.
  void UserTakeFirstTurn() { React({10, 21, 15, 1}, {10, 11, 8}); }
  void UserPotMultipleMarble() { React({0, 1, 2, 4, 8}, {1, 6, 9, 14}); }
  void UserWrongBallPot() { React({3, 0, 4, 22}, {3, 4, 14, 11}); }
  void AfterRobotCoverQueenSuccess() { React({6, 16, 18, 21}, {7, 10, 14}); }
  void UserFoulGame() { React({22, 2, 1, 4, 9}, {4, 10, 0}); }
  void OnRobotFouls() { React({14, 20, 9}, {1, 2, 5, 12}); }
  void NearToWinBot() { React({8, 18, 22, 2, 11}, {3, 4, 7, 14, 11}); }
  void UserWinGame() { React({4, 8, 14, 17}, {1, 2, 6, 11, 12}); }
  void UserLossGame() { React({2, 9, 11, 14}, {6, 9, 14, 4}); }
  void RobotHitsButNotPotted() { React({9, 10, 14, 20, 21}, {0, 2, 6, 8}); }
  /// Always a text, however much has been said.
  void UserPotQueen() { DisplayOppTextMethod(OneOf({13, 8, 21})); }

  void DisplayOppEmoji(int No);
  /// Lost while the opponent's emoji is up.
  void DisplayOppTextMethod(int No);

  /// The opponent's messages in this match.
  int TotalCountMsg() const { return shown_by_opponent_; }

 private:
  using Numbers = std::initializer_list<int>;

  static int OneOf(Numbers numbers);

  void OnCreate() override;
  void OnCue(ChatCue cue);
  void React(Numbers texts, Numbers emoji);
  void ReplyToEmoji();
  void ReplyToText();

  /// Both return for how many seconds it will show.
  float ShowEmoji(const Bubbles& side, TaskHandle& hiding, int No);
  float ShowText(const Bubbles& side, int No);

  View view_;
  TaskHandle player_emoji_hiding_;
  TaskHandle opponent_emoji_hiding_;
  int shown_by_opponent_ = 0;
};

}  // namespace carrom
