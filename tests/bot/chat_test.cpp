/*
 * Sends messages and sets off reactions through ChatMsgScript, then checks which bubbles the
 * canvas shows and how many messages TotalCountMsg has counted for the opponent. The waits are
 * part of the checks: they fall just before and just after the moment when a bubble should go or
 * an answer should come. Where chance decides, a test repeats the event and allows a margin around
 * the expected count.
 */
#include "bot/chat/chat_book.h"
#include "bot/chat/chat_msg_script.h"
#include "shell/data/player_data_manager.h"
#include "support/bot_test.h"

namespace carrom {
namespace {

class ChatTest : public BotTest {
 protected:
  /// A match that stands still, so that nothing on the board gives the opponent anything to say.
  ChatTest() {
    Open(Variant::kDiscPool, Turn::PLAYER_1);
    Match().StopTimer();
  }

  static ChatMsgScript& Chat() { return *ChatMsgScript::Instance; }
  static bool Shows(std::string_view bubble) { return Scene().canvas().Find(bubble)->IsShown(); }
  bool SeesOneOf(const std::vector<int>& texts) {
    return std::ranges::any_of(texts,
                               [this](int number) { return Sees(Shared<ChatBook>().AllString[number]); });
  }
};

TEST_F(ChatTest, ThePanelSendsAndCloses) {
  Press("Chat");
  Press("Say15");
  EXPECT_TRUE(Shows("PlayerText"));
  EXPECT_TRUE(Sees("Good luck!"));
  // Sending has closed the panel, so its buttons are out of reach.
  EXPECT_FALSE(CanTap("Say15"));

  Press("Chat");
  Press("Emoji4");
  EXPECT_TRUE(Shows("PlayerEmoji"));

  StartMatch(*this, {.two_players = true});
  Wait(1);
  EXPECT_FALSE(CanTap("Chat"));
}

TEST_F(ChatTest, ASecondEmojiGetsItsFullTimeButASecondTextGoesWithTheFirst) {
  Chat().SelectedEmojiMethod(0);
  Chat().SelectedTextMethod(0);
  Wait(1);
  Chat().SelectedEmojiMethod(1);
  Chat().SelectedTextMethod(1);

  // The first text came at 0 and the second at 1 second. Both are gone between 2.4 and 2.6, so the
  // second did not restart the time. The second emoji goes between 4.9 and 5.1, about 4 seconds
  // after it was sent.
  Wait(1.4);
  EXPECT_TRUE(Shows("PlayerText"));
  Wait(0.2);
  EXPECT_FALSE(Shows("PlayerText"));
  Wait(2.3);
  EXPECT_TRUE(Shows("PlayerEmoji"));
  Wait(0.2);
  EXPECT_FALSE(Shows("PlayerEmoji"));
}

TEST_F(ChatTest, AnswersTheFirstOfABurstOneTimeInThreeAfterItsBubble) {
  constexpr int kBursts = 36;
  constexpr int kHello = 5;
  for (int burst = 0; burst < kBursts; ++burst) {
    const int before = Chat().TotalCountMsg();
    for (const int number : {kHello, 19, 20}) Chat().SelectedTextMethod(number);
    // An answer may come only between 3.45 and 7.55 seconds after the burst.
    Wait(3.45);
    ASSERT_EQ(Chat().TotalCountMsg(), before);
    if (WaitAtMost(4.1, [] { return Shows("OpponentText"); })) {
      Wait(0.5);
      // The reply must suit the first text of the burst, not the two after it.
      ASSERT_TRUE(SeesOneOf(Shared<ChatBook>().MsgRepl[kHello]));
    }
    Wait(2.5);
    ASSERT_LE(Chat().TotalCountMsg(), before + 1);
  }
  EXPECT_NEAR(Chat().TotalCountMsg(), kBursts / 3, 6);
}

TEST_F(ChatTest, DropsAThirdOfItsReactionsOnceItHasSaidFourThings) {
  const auto react = [this](int times, void (ChatMsgScript::*reaction)()) {
    const int before = Chat().TotalCountMsg();
    for (int time = 0; time < times; ++time) {
      (Chat().*reaction)();
      Wait(4.1);
    }
    return Chat().TotalCountMsg() - before;
  };
  // The order matters: these four bring the count to where dropping starts. Of the next 45 fouls
  // about 30 get a reaction, while the queen's is never dropped.
  EXPECT_EQ(react(4, &ChatMsgScript::UserFoulGame), 4);
  EXPECT_NEAR(react(45, &ChatMsgScript::UserFoulGame), 30, 8);
  EXPECT_EQ(react(12, &ChatMsgScript::UserPotQueen), 12);
}

TEST_F(ChatTest, TheOpponentSaysNothingOverItsEmojiOrWhenIgnored) {
  Chat().DisplayOppEmoji(3);
  Chat().DisplayOppTextMethod(3);
  EXPECT_FALSE(Shows("OpponentText"));
  // The emoji counts as a message and the refused text does not.
  EXPECT_EQ(Chat().TotalCountMsg(), 1);

  // The first emoji must be gone, or the last check would see it.
  Wait(4.1);
  PlayerDataManager::pDeviceData()._IsIgnoreChatMessage = true;
  Chat().DisplayOppEmoji(3);
  Chat().UserPotQueen();
  EXPECT_FALSE(Shows("OpponentEmoji") || Shows("OpponentText"));
}

TEST_F(ChatTest, ReactsToAFoulWithinFiveSeconds) {
  GameManager::FoulEvent.Raise();
  Wait(0.9);
  EXPECT_EQ(Chat().TotalCountMsg(), 0);
  // The reaction falls between 0.9 and 5.1 seconds after the foul.
  Wait(4.2);
  EXPECT_EQ(Chat().TotalCountMsg(), 1);
}

}  // namespace
}  // namespace carrom
