/*
 * Shows messages in two bubbles a side and decides when the opponent speaks. The player's choice
 * appears at once and may bring a delayed reply, looked up in the chat book, while cues from the
 * match bring reactions picked from fixed lists. Both paths end in the two DisplayOpp methods,
 * which apply the mute setting and count what is shown, and that count makes later reactions
 * rarer. Hiding a bubble again is left to timers.
 */
#include "bot/chat/chat_msg_script.h"

#include <span>

#include "bot/chat/chat_book.h"
#include "match/controller/game_manager.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"

namespace carrom {
namespace {

constexpr float kTextSeconds = 2.5f;
constexpr float kEmojiRounds = 4;
/// From so many messages on, the opponent keeps a third of its reactions to itself.
constexpr int kTalkativeCount = 4;

const ChatBook& Book() { return Shared<ChatBook>(); }
bool OneTimeIn(int times) { return CosmeticRandom().Int(0, times) == 1; }
float PauseBeforeReply() { return static_cast<float>(CosmeticRandom().Int(1, 6)); }
bool IsOpponentMuted() { return PlayerDataManager::pDeviceData()._IsIgnoreChatMessage; }

void ShowAfresh(Node& bubble) {
  // Hiding first makes a bubble that is already up play its entrance again.
  bubble.Hide();
  bubble.Show();
  PlaySound("Chat");
}

}  // namespace

void ChatMsgScript::OnCreate() {
  if (!Instance) Instance = this;
  Listen(Match().ChatCueEvent, &ChatMsgScript::OnCue);
  Listen(GameManager::FoulEvent, [] {
    Match().CueChatLater(Match().pIsYourTurn() ? ChatCue::kUserFoulGame : ChatCue::kOnRobotFouls);
  });
}

void ChatMsgScript::OnCue(ChatCue cue) {
  switch (cue) {
    case ChatCue::kUserTakeFirstTurn:
      return UserTakeFirstTurn();
    case ChatCue::kUserPotMultipleMarble:
      return UserPotMultipleMarble();
    case ChatCue::kUserWrongBallPot:
      return UserWrongBallPot();
    case ChatCue::kAfterRobotCoverQueenSuccess:
      return AfterRobotCoverQueenSuccess();
    case ChatCue::kUserFoulGame:
      return UserFoulGame();
    case ChatCue::kOnRobotFouls:
      return OnRobotFouls();
    case ChatCue::kNearToWinBot:
      return NearToWinBot();
  }
}

void ChatMsgScript::ChatAnimIn() {
  if (!view_.chatmsgoption->IsShown()) view_.chatmsgoption->Open();
}

// Of a burst of emoji, or of texts, only the first is answered, once its bubble has had its time.

void ChatMsgScript::SelectedEmojiMethod(int No) {
  const float seconds = ShowEmoji(view_.player, player_emoji_hiding_, No);
  // The new emoji is on show already; leaving before the key is written keeps the waiting reply
  // tied to the first one.
  if (IsPending(&ChatMsgScript::ReplyToEmoji)) return;
  keys::SelectedEmojiDisplayFirst.Set(No);
  After(seconds + PauseBeforeReply(), &ChatMsgScript::ReplyToEmoji);
}

void ChatMsgScript::SelectedTextMethod(int No) {
  const float seconds = ShowText(view_.player, No);
  if (IsPending(&ChatMsgScript::ReplyToText)) return;
  keys::SelectedMSgDisplayFirst.Set(No);
  // With a pause of 3 the reply falls due 5.5 seconds after the text was picked.
  After(seconds + PauseBeforeReply(), &ChatMsgScript::ReplyToText);
}

void ChatMsgScript::ReplyToEmoji() {
  const std::vector<int>& replies = Book().EmojiRepl.at(keys::SelectedEmojiDisplayFirst.Get());
  // Picking needs a list that is not empty, which ReadReplies requires of every entry.
  if (OneTimeIn(3)) DisplayOppEmoji(CosmeticRandom().Pick(replies));
}

void ChatMsgScript::ReplyToText() {
  const std::vector<int>& replies = Book().MsgRepl.at(keys::SelectedMSgDisplayFirst.Get());
  if (OneTimeIn(3)) DisplayOppTextMethod(CosmeticRandom().Pick(replies));
}

// The list's storage lives only as long as the caller's expression, so it is picked from here and
// not kept.
int ChatMsgScript::OneOf(Numbers numbers) { return CosmeticRandom().Pick(std::span(numbers)); }

void ChatMsgScript::React(Numbers texts, Numbers emoji) {
  // Replies to the player count towards this limit too, but are not held back by it; muted
  // messages do not count.
  if (shown_by_opponent_ >= kTalkativeCount && OneTimeIn(3)) return;
  if (OneTimeIn(2)) {
    DisplayOppTextMethod(OneOf(texts));
  } else {
    DisplayOppEmoji(OneOf(emoji));
  }
}

void ChatMsgScript::DisplayOppEmoji(int No) {
  if (IsOpponentMuted()) return;
  ++shown_by_opponent_;
  ShowEmoji(view_.opponent, opponent_emoji_hiding_, No);
}

void ChatMsgScript::DisplayOppTextMethod(int No) {
  // An emoji has no such check for a text, so it may come up beside one.
  if (IsOpponentMuted() || view_.opponent.UISmileObj->IsActive()) return;
  ++shown_by_opponent_;
  ShowText(view_.opponent, No);
}

float ChatMsgScript::ShowEmoji(const Bubbles& side, TaskHandle& hiding, int No) {
  const Picture clip = Book().AllVideo.at(No);
  side.SmileVideoplayer->PlayClip(clip);
  ShowAfresh(*side.UISmileObj);

  const float seconds = ClipPlayer::LengthOf(clip) * kEmojiRounds;
  // Without this, a one-second clip that replaces another after 3 seconds would be hidden by the
  // old timer 1 second later, not after its own 4.
  hiding.Stop();
  hiding = After(seconds, [bubble = side.UISmileObj] { bubble->Hide(); });
  return seconds;
}

float ChatMsgScript::ShowText(const Bubbles& side, int No) {
  side.DisplayString->text = Book().AllString.at(No);
  ShowAfresh(*side.UITextObj);
  // An earlier text's time is not extended: this one goes with it.
  After(kTextSeconds, [bubble = side.UITextObj] { bubble->Hide(); });
  return kTextSeconds;
}

}  // namespace carrom
