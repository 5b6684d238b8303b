/*
 * Drives the chest popup by its buttons and checks the slot, the wallet and the buttons then on
 * offer. Three chests are stored before each test, and the offers depend on how many of them are
 * unlocking and how long they still have to wait. Time passes by moving the clock, followed by a
 * frame or a short wait that lets the popup catch up. A few tests call ChestControll directly, to
 * repeat an action or deliver a reward that the buttons no longer allow.
 */
#include "chests/chest_controll.h"
#include "shell/data/wallet.h"
#include "support/chest_test.h"

namespace carrom {
namespace {

using namespace chest_slots;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ChestPopupTest : public ChestTest {
 protected:
  // Each chest goes to the first empty slot, so the order of these calls decides the numbers: Gold
  // in 0, Silver in 1, Bronze in 2. The last slot stays empty.
  ChestPopupTest() {
    Store(ChestType::Gold, 4, "Amuse Park");
    Store(ChestType::Silver, 2, "Town Park");
    Store(ChestType::Bronze, 0, "Risen Battle");
    Frame();
  }

  /// The popup's buttons, but for its cross.
  std::vector<std::string> Offers() {
    std::vector<std::string> names;
    for (const ReachableControl& control : Controls()) {
      if (control.name != "ChestPopupClose") names.push_back(control.name);
    }
    return names;
  }

  void StartGold() {
    Press("Chest0Locked");
    Press("ChestStart");
  }
};

TEST_F(ChestPopupTest, AChestUnlocksOnTheClockWhileTheGameIsClosed) {
  EXPECT_THAT(Texts(), IsSupersetOf({" 03h 00m ", " 02h 00m ", " 00h 30m ", "Empty"}));
  Press("Chest0Locked");
  EXPECT_THAT(Texts(), IsSupersetOf({"Amuse Park", "Gold Chest", "Up To 3200", "Up To 6", "x24-36 Pieces",
                                     "Rare Pieces", "03h 00m 00s", "18"}));
  Tap("ChestStart");
  // Gold takes 10,800 seconds. This leaves 3,725, which is 1 hour, 2 minutes and 5 seconds, and at
  // one diamond per 600 seconds the price falls from 18 to 6.
  MoveClock(10'800 - 3725);
  Frame();
  EXPECT_THAT(Texts(), IsSupersetOf({" 01h 02m 05s ", "6"}));
  EXPECT_FALSE(Sees("Rare Pieces"));

  Stop();
  // The clock moves on while no game is running, leaving about 5 of the 3,725 seconds.
  MoveClock(3720);
  Restart();
  EXPECT_EQ(StateOf(0), SlotState::kUnlocking);
  Wait(5);
  EXPECT_EQ(StateOf(0), SlotState::kReady);
}

TEST_F(ChestPopupTest, ASecondChestTakesAVideoAndAThirdWaits) {
  StartGold();
  Press("ChestPopupClose");
  Press("Chest1Locked");
  EXPECT_THAT(Offers(), ElementsAre("ChestParallel", "ChestOpenNow"));
  Press("ChestParallel");
  // A video closed early earns nothing, so the second chest stays locked until one is watched to
  // its end.
  Press("AdClose");
  EXPECT_EQ(StateOf(1), SlotState::kLocked);
  WatchVideo("ChestParallel");
  Wait(1);
  EXPECT_THAT(Offers(), ElementsAre("ChestSkip", "ChestOpenNow"));

  Press("ChestPopupClose");
  Press("Chest2Locked");
  EXPECT_THAT(Offers(), ElementsAre("ChestOpenNow"));
  EXPECT_TRUE(Sees("Two chests are unlocking"));
  // Three hours finish the Gold chest and also the Silver one, which takes two. The popup of the
  // third is open all the while and has to change its offer by itself.
  MoveClock(GetTime(ChestType::Gold));
  Wait(1);
  EXPECT_THAT(Offers(), ElementsAre("ChestStart", "ChestOpenNow"));
}

TEST_F(ChestPopupTest, VideosSkipTheWaitAndThenOpenTheChest) {
  const int diamonds = wallet::Diamonds();
  StartGold();
  WatchVideo("ChestSkip");
  // One skip leaves just under 5,400 seconds. From there on, the next video opens the chest
  // instead of shortening the wait.
  EXPECT_TRUE(Sees("01h 29m"));
  WatchVideo("ChestOpenByVideo");
  EXPECT_EQ(StateOf(0), SlotState::kEmpty);
  EXPECT_EQ(wallet::Diamonds(), diamonds);
  WaitForControl("ChestTap");
}

TEST_F(ChestPopupTest, OpeningForDiamondsChargesOnceAndOnlyWhenTheyCoverIt) {
  wallet::Credit(Money::Diamonds(17 - wallet::Diamonds()));
  Press("Chest0Locked");
  Press("ChestOpenNow");
  EXPECT_EQ(StateOf(0), SlotState::kLocked);
  EXPECT_EQ(wallet::Diamonds(), 17);
  EXPECT_TRUE(Sees("You need 1 more diamond"));

  // 17 and 19 make 36, enough to pay the price of 18 twice. A second charge would therefore go
  // through and leave 0 instead of 18.
  wallet::Credit(Money::Diamonds(19));
  Tap("ChestOpenNow");
  EXPECT_FALSE(CanTap("ChestOpenNow"));
  ChestControll::Instance->OpenNowButtonMethod(0);
  EXPECT_EQ(wallet::Diamonds(), 18);
  WaitForControl("ChestTap");
  EXPECT_EQ(keys::QuestUsed(7).Get(), 1);
}

TEST_F(ChestPopupTest, TheSecondOfADoubleTapSpendsNothingAndStartsNoVideo) {
  wallet::Credit(Money::Diamonds(100));
  const auto double_tap = [this](Vec2 position) {
    TapAt(position);
    Wait(0.2);
    TapAt(position);
    Wait(1);
  };
  double_tap({410, 1370});  // on the second slot, where "Open Now" comes to lie
  ASSERT_EQ(StateOf(1), SlotState::kLocked);
  double_tap({540, 1215});
  EXPECT_THAT(Offers(), ElementsAre("ChestSkip", "ChestOpenNow"));
}

TEST_F(ChestPopupTest, AChestThatBecomesReadyUnderItsPopupOpensForNothing) {
  const int diamonds = wallet::Diamonds();
  StartGold();
  MoveClock(GetTime(ChestType::Gold));
  Wait(1);
  // An exact list: once the wait is over, neither the diamond price nor a video is offered any
  // more.
  EXPECT_THAT(Offers(), ElementsAre("ChestOpen"));
  Press("ChestOpen");
  WaitForControl("ChestTap");
  EXPECT_EQ(wallet::Diamonds(), diamonds);
}

TEST_F(ChestPopupTest, VideoRewardsForASlotThatWasEmptiedDoNothing) {
  Clear(0);
  // Called directly, as by videos that end after their chest has gone. They must leave no mark
  // that the next chest in the slot would inherit, and open nothing.
  ChestControll::Instance->AddWatchVideoParellel();
  ChestControll::Instance->AddSkipWatchVideo();
  ChestControll::Instance->AddOpenNowWatchVideo();
  Wait(1);
  EXPECT_FALSE(keys::ChestClaimBtnFreeCoins(0).IsSet());
  EXPECT_EQ(keys::SkipBtnClaimTimeLess(0).Get(), 0);
  EXPECT_EQ(keys::QuestUsed(7).Get(), 0);
}

TEST_F(ChestPopupTest, ASlotThatCannotBeUnderstoodIsABronzeChestThatCanBeOpened) {
  keys::ChestType(0).Set("gold");
  // The tables count from 0, so this is the first number past the end. One unusable field discards
  // the whole slot: the Silver kind stored beside it is not kept either.
  keys::ChestTableId(1).Set(kTableCount);
  EXPECT_EQ(ChestIn(1), (StoredChest{ChestType::Bronze, 0, "Risen Battle"}));
  Press("Chest0Locked");
  EXPECT_THAT(Texts(), IsSupersetOf({"Bronze Chest", "Up To 200"}));
  Press("ChestOpenNow");
  FinishCeremony();
  EXPECT_EQ(StateOf(0), SlotState::kEmpty);
}

}  // namespace
}  // namespace carrom
