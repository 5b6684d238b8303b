/*
 * Walks the achievements and quests from a met goal to its payout: by playing real matches, or by
 * writing the saved counters through keys and calling Achivements::Refresh() to have the goals
 * worked out again. Claims then go through the buttons on screen. Gain() measures from its
 * previous call, so a test that earns money on the way calls it once to drop that part, and
 * Settle() comes before the reading that is compared with RewardOf().
 */
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "match/board/board_geometry.h"
#include "match/board/carrom_men.h"
#include "match/board/pockets.h"
#include "match/controller/game_manager.h"
#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "selfplay/match_setup.h"
#include "selfplay/scripted_player.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

// The number is the one that the control names end in: Achievement(23) is what ClaimAchievement23
// pays out.
constexpr Goal Achievement(int number) { return {GoalKind::kAchievement, number}; }
constexpr Goal Quest(int number) { return {GoalKind::kQuest, number}; }

// A factor of 2 gives what a claim doubled by a video has to pay, in coins and diamonds alike.
Money RewardOf(Goal goal, int factor = 1) {
  return {static_cast<double>(factor * goal.Reward().coins), factor * goal.Reward().diamonds};
}

class AchievementsJourney : public RewardsTest {
 protected:
  void OpenQuests() {
    Press("AchievementsTab");
    Press("ShowQuests");
  }
  /// Beats the computer at "Free Style" with one shot, during which a man is helped into a pocket.
  void WinAMatch() {
    StartMatch(*this, {.variant = Variant::kFreeStyle, .two_players = false});
    ScriptedPlayer player(*this);
    player.WaitForTurn();
    // Lowered so that a single black man is enough to end the match.
    Match().PlayPointWinScore = 10;
    TapAt(ScreenSize() / 2);  // Stops the pack from turning.
    player.Shoot({0, 1}, 0.1f);
    const BoardGeometry& board = *BoardGeometry::Instance;
    // Putting a man straight onto a pocket makes the win independent of where the weak shot sends
    // the pack. It has to follow Shoot(), so that the man falls during the player's own turn.
    board.GetPucks(CarromMenType::BLACK)
        .front()
        ->node()
        .SetWorldPosition(board._Pockets[2]->node().WorldPosition());
    WaitUntil([] { return Match().mIsGameOver; });
    Wait(0.45);
  }
  /// How far the named list has been scrolled from its top.
  static float OffsetOf(std::string_view list) { return Scene().Find(list)->Get<ScrollView>()->offset(); }
  /// The number on the footer's tab; empty while there is none.
  static std::string Badge() {
    // Relies on the badge being the last child of the tab.
    const Node& badge = *Scene().Find("AchievementsTab")->children().back();
    return badge.IsActive() ? badge.GetInChildren<Label>()->text : "";
  }
};

TEST_F(AchievementsJourney, AWinMovesItsGoalsAndIsAnnouncedOnce) {
  WinAMatch();
  EXPECT_TRUE(Sees("Achievement Unlocked"));
  EXPECT_TRUE(Sees("Welcome to Carrom"));
  EXPECT_EQ(Quest(1).ProgressText(), "WON 1 OF 5");
  EXPECT_EQ(Quest(2).ProgressText(), "POTTED 1 OF 50");

  Restart();
  // Drops what the match itself brought, so that the next Gain() holds the claim alone.
  Gain();
  // Only the first-win achievement counts here: the quests that moved stand at 1 of 5 and 1 of 50.
  EXPECT_EQ(Badge(), "1");
  Press("AchievementsTab");
  EXPECT_TRUE(Sees("WON 1 OF 100"));
  Press("ClaimAchievement0");
  Settle();
  EXPECT_EQ(Gain(), RewardOf(Achievement(0)));
  EXPECT_FALSE(CanTap("ClaimAchievement0"));

  keys::QuestUsed(3).Set(0);  // Or two wins in a single turn would bring a banner of their own.
  WinAMatch();
  EXPECT_FALSE(Sees("Unlocked"));
}

TEST_F(AchievementsJourney, TheThirdWinBringsTheFirstLevel) {
  for (int wins = 1; wins <= 3; ++wins) {
    WinAMatch();
    Restart();
    Wait(1);
    // Checks the absence after the first and second wins as well as the offer after the third.
    EXPECT_EQ(CanTap("CollectLevel"), wins == 3);
  }
}

TEST_F(AchievementsJourney, CardsReadTheirCountersAndStopAtTheTarget) {
  keys::Win100Classicgame.Set(250);
  keys::Win100pointsgame.Set(41);
  keys::Pottotalof1000ball.Set(1000);
  Achivements::Refresh();
  // Of the three counters, 250 of 100 and 1000 of 1000 are met and 41 of 100 is not, which makes
  // 2. The card for the first shows 100, not 250.
  EXPECT_EQ(Badge(), "2");

  Press("AchievementsTab");
  EXPECT_TRUE(Sees("WON 100 OF 100"));
  EXPECT_TRUE(Sees("WON 41 OF 100"));
  EXPECT_TRUE(CanTap("ClaimAchievement1"));
  EXPECT_FALSE(CanTap("ClaimAchievement2"));
  ScrollTo("Achievement6");
  EXPECT_TRUE(Sees("POTTED  1000 OF 1000"));
}

TEST_F(AchievementsJourney, EachListOpensAtItsTopHoweverFarTheOtherWasScrolled) {
  // Rewards wait at the foot of both.
  keys::Collect100DiamondChest.Set(100);
  // Meets quest 7, so that its claim button exists for the scroll further down.
  keys::QuestUsed(7).Set(4);
  Achivements::Refresh();
  Press("AchievementsTab");
  EXPECT_EQ(OffsetOf("AchievementList"), 0);
  App::Current().input().TurnWheel(ScreenSize() / 2, -3);
  Wait(1);
  EXPECT_GT(OffsetOf("AchievementList"), 0);

  Press("ShowQuests");
  EXPECT_EQ(OffsetOf("QuestList"), 0);
  EXPECT_TRUE(Sees("Win 5 Classic game"));
  ScrollTo("ClaimQuest7");
  Press("ShowAchievements");
  EXPECT_EQ(OffsetOf("AchievementList"), 0);
  Press("HomeTab");
  Press("AchievementsTab");
  EXPECT_EQ(OffsetOf("AchievementList"), 0);
}

TEST_F(AchievementsJourney, AnAchievementGivesItsExperienceOnceAndPaysOnce) {
  keys::Collect100DiamondChest.Set(100);
  Achivements::Refresh();
  // Read before any claim: the experience comes with meeting the goal, the money with claiming it.
  const float experience = Record().XP;
  EXPECT_GT(experience, 0);

  Press("AchievementsTab");
  ScrollTo("ClaimAchievement23");
  Press("ClaimAchievement23");
  // A second claim straight through the method, past the button, must add nothing to the payout
  // checked below.
  Achivements::Instance->RecivedAchivementMethod(23);
  EXPECT_EQ(Badge(), "");
  Settle();
  EXPECT_EQ(Gain(), RewardOf(Achievement(23)));

  Restart();
  Press("AchievementsTab");
  ScrollTo("Achievement23");
  EXPECT_FALSE(CanTap("ClaimAchievement23"));
  EXPECT_EQ(Record().XP, experience);
}

TEST_F(AchievementsJourney, OnlyAVideoWatchedToItsEndDoublesAReward) {
  keys::winThreegameinrow.Set(3);
  keys::QuestUsed(2).Set(50);
  Achivements::Refresh();
  Press("AchievementsTab");
  Press("ClaimAchievement3Double");
  // Leaves the video before its end, which must pay neither the double reward nor the plain one.
  Back();
  Settle();
  EXPECT_EQ(Gain(), Money{});

  Watch("ClaimAchievement3Double");
  Settle();
  EXPECT_EQ(Gain(), RewardOf(Achievement(3), 2));

  Press("ShowQuests");
  Watch("ClaimQuest2Double");
  Settle();
  EXPECT_EQ(Gain(), RewardOf(Quest(2), 2));
}

TEST_F(AchievementsJourney, ARecomputeDoesNotOfferAClaimedQuestAgain) {
  keys::QuestUsed(0).Set(5);
  Achivements::Refresh();
  OpenQuests();
  Press("ClaimQuest0");
  Settle();
  EXPECT_EQ(Gain(), RewardOf(Quest(0)));

  // The counter still stands at its target here, so only the claimed mark can keep the button
  // away.
  Achivements::Instance->AllQuestsUsed();
  EXPECT_FALSE(CanTap("ClaimQuest0"));
}

TEST_F(AchievementsJourney, TheLastQuestToBeMetCompletesThemAll) {
  for (int quest = 0; quest < kAllQuestsQuest; ++quest) keys::QuestUsed(quest).Set(50);
  Achivements::Refresh();
  EXPECT_EQ(Quest(kAllQuestsQuest).ProgressText(), "COMPLETED 6 OF 7");

  keys::QuestUsed(7).Set(4);
  Achivements::Refresh();
  Wait(1);
  // Quest 7 is the seventh to be met, and that meets the quest which counts the others: 7 + 1 = 8.
  EXPECT_EQ(Badge(), "8");
  EXPECT_TRUE(Sees("complete all the quests"));
}

TEST_F(AchievementsJourney, ANewDayResetsTheQuestsButNotTheirBanners) {
  const auto meet_quest = [this] {
    keys::QuestUsed(7).Set(4);
    PlayModeAchivment::Quest7Method();
    Achivements::Refresh();
    Wait(1);
  };
  // This achievement is never claimed. It is the 1 left on the badge after the new day has cleared
  // the quests.
  keys::winThreegameinrow.Set(3);
  meet_quest();
  EXPECT_TRUE(Sees("Quests Unlocked"));
  Wait(5.1);
  EXPECT_FALSE(Sees("Quests Unlocked"));
  OpenQuests();
  ScrollTo("ClaimQuest7");
  Press("ClaimQuest7");

  ComeBackAfter(60);
  EXPECT_TRUE(Quest(7).claimed().IsSet());

  ComeBackAfter(kDay);
  // The new day opens the daily reward over the home screen, and it has to be claimed before the
  // tabs can be reached.
  Watch("ClaimDailyDouble");
  EXPECT_EQ(Badge(), "1");
  OpenQuests();
  ScrollTo("Quest7");
  EXPECT_TRUE(Sees("OPENED 0 OF 4"));
  EXPECT_FALSE(Sees("Claimed"));

  meet_quest();
  // The quest can be met and claimed again on the new day, but its banner is not shown a second
  // time.
  EXPECT_FALSE(Sees("Quests Unlocked"));
  EXPECT_TRUE(CanTap("ClaimQuest7"));
}

}  // namespace
}  // namespace carrom
