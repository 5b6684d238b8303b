/*
 * Checks the equipment lists, from pieces held to upgrades, unlocks and what a match then plays
 * with. Tests stock the player through Own(), Hold() and OwnPowersUpTo(), act through the cards or
 * directly through inventory, and read the result from the wallet, the saved keys or the match.
 * The sums rest on a new player's kFirstCoins and kFirstDiamonds, so whatever is credited or spent
 * beforehand shifts them.
 */
#include "support/equipment.h"

#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "progression/equipment/upgrades.h"
#include "shell/data/number_text.h"
#include "shell/data/records.h"
#include "shell/data/wallet.h"
#include "support/game_test.h"

namespace carrom {
namespace {

class EquipmentJourney : public GameTest {
 protected:
  void OpenList(std::string_view list) {
    Press("EquipmentTab");
    Press(list);
  }
  void PressCard(std::string_view card) {
    // A card further down the list is out of reach until it is scrolled into view.
    ScrollTo(card);
    Press(card);
  }

  /// Starts a match against the computer, and returns its force, aim line and turn time.
  std::array<float, kStatCount> PlayNextMatch() {
    for (const char* button : {"HomeTab", "DiscPool", "Play"}) Press(button);
    // The striker exists only once the match has loaded, and the first turn may be the computer's,
    // hence the long limit on the next wait.
    WaitUntil([] { return static_cast<bool>(Striker::Instance); });
    WaitUntil([] { return Match().pIsYourTurn(); }, 120);
    Wait(2);
    return {Striker::Instance->m_Force, keys::Player1SlingShotLineDistance.Get(), Match()._PlayerTimeForTurn};
  }
};

bool BoardHas(const std::string& picture) {
  // A lambda cannot name itself, so it is handed itself as self to walk down the tree. Pictures
  // are compared as loaded, not by name.
  const auto holds = [wanted = LoadPicture(picture)](const auto& self, const Node& node) -> bool {
    const auto* sprite = node.Get<Sprite>();
    return (sprite != nullptr && sprite->picture == wanted) ||
           std::ranges::any_of(node.children(), [&](const auto& child) { return self(self, *child); });
  };
  return holds(holds, Scene().world());
}

TEST_F(EquipmentJourney, ASelectedStrikerPowerAndPuckSetAndAnUpgradeChangeTheNextMatch) {
  // Taken as a baseline, so that the test needs only the differences and not the basic force, line
  // and time.
  const std::array plain = PlayNextMatch();  // with statistics of 1, 1 and 1
  Restart();

  Own(Item::Striker(9), 12);  // 3, 1 and 2
  OwnPowersUpTo(4);           // the last adds 1, 1 and 0
  Own(Item::PuckSet(4));
  for (const auto& [list, card] :
       {std::pair{"Powers", "Power4"}, {"Pucks", "Puck4"}, {"Strikers", "Striker9"}}) {
    OpenList(list);
    PressCard(card);
  }
  // Striker and power together give 3+1, 1+1 and 2+0, which is 4, 2 and 2; less the plain 1, 1 and
  // 1 that leaves 3, 1 and 1.
  Stats gained{3, 1, 1};
  // The offer must be read before the press, which uses it up and moves on to the next.
  ++gained[inventory::OfferUpgrade(9).value().raises];
  Press("Striker9Upgrade");

  const std::array equipped = PlayNextMatch();
  // What a full bar adds to force, aim line and turn time. One point of time is worth 5 /
  // kBarSteps.
  constexpr std::array kOfAFullBar{1.f, 1.f, 5.f};
  for (int stat = 0; stat < kStatCount; ++stat) {
    EXPECT_NEAR(equipped[stat] - plain[stat],
                kOfAFullBar[stat] * static_cast<float>(gained[stat]) / kBarSteps, 1e-4)
        << stat;
  }
  for (const char* picture :
       {"MarbleImages/striker83_83/FinalStriker/9", "PowerImage/4", "MarbleImages/marble83_83/FinalPuck/4",
        "MarbleImages/Queen83_83/FinalQueen/4"}) {
    EXPECT_TRUE(BoardHas(picture)) << picture;
  }
}

TEST_F(EquipmentJourney, ALockedCardIsDescribedAndNotSelected) {
  struct Case {
    const char* list;
    const char* card;
    const char* title;
    ItemKind kind;
  };
  for (const auto& [list, card, title, kind] :
       {Case{"Strikers", "Striker41", "Striker Info", ItemKind::kStriker},
        Case{"Powers", "Power23", "Power Info", ItemKind::kPower},
        Case{"Pucks", "Puck20", "Puck Info", ItemKind::kPuckSet}}) {
    OpenList(list);
    PressCard(card);
    EXPECT_TRUE(Sees(title));
    // Index 0, the item selected from the start, must still be the selected one.
    EXPECT_EQ(inventory::Selected(kind).index, 0);
    Back();
  }
}

TEST_F(EquipmentJourney, OnlyTheCardsInViewAreDrawn) {
  const auto draws = [](Item item) {
    // Searches what would be drawn, not the node tree, so a card that exists but is out of view
    // does not count.
    return std::ranges::any_of(BackToFront<Image>(Scene()), [item](const Placed<Image>& image) {
      return image.component->picture == EntryOf(item).picture;
    });
  };
  OpenList("Strikers");
  EXPECT_TRUE(draws(Item::Striker(1)));
  EXPECT_FALSE(draws(Item::Striker(41)));
  ScrollTo("Striker41");
  EXPECT_FALSE(draws(Item::Striker(1)));
  EXPECT_TRUE(draws(Item::Striker(41)));
}

TEST_F(EquipmentJourney, AnUpgradeChargesOnceAndItsPointsUnlockAPower) {
  Hold(Item::Striker(0), 15);
  OpenList("Strikers");
  EXPECT_TRUE(Sees("1,500"));
  // The place is looked up once, so that the second and third taps land there even if the button
  // no longer takes them.
  const Vec2 button = Reach(Scene()).Tappable("Striker0Upgrade").at(0).position;
  for (int tap = 0; tap < 3; ++tap) TapAt(button);
  EXPECT_EQ(wallet::Coins(), kFirstCoins - 1500);

  // The upgrade used 12 of the 15 pieces and the next one needs 17. Had a second tap counted, the
  // price below would be off too.
  WaitForText("3 / 17");
  EXPECT_TRUE(Sees("Next power: POINTY"));
  WaitForText("Next power: CERUL");
  Press("Powers");
  Press("Power1");
  EXPECT_EQ(keys::PlayerPowerSelected.Get(), 1);
}

TEST_F(EquipmentJourney, AnUpgradesPriceIsWrittenInFull) {
  constexpr int kStrongest = kStrikerCount - 1;
  Own(Item::Striker(kStrongest), 1000);
  const int price = inventory::OfferUpgrade(kStrongest).value().price;
  // A small price could read alike in both forms, and the last check would then prove nothing.
  ASSERT_GE(price, 10'000);
  OpenList("Strikers");
  ScrollTo("Striker" + std::to_string(kStrongest) + "Upgrade");
  EXPECT_TRUE(Sees(Grouped(price)));
  EXPECT_FALSE(Sees(Abbreviated(price)));
}

TEST_F(EquipmentJourney, APowerEarnedJustBeforeQuittingIsUnlockedOnce) {
  Hold(Item::Striker(0), 12);
  OpenList("Strikers");
  Tap("Striker0Upgrade");
  // Restarts with no wait after the tap, so the unlock has to survive without its animation. Power
  // 2 in progress means that power 1 was unlocked, and the counter shows that it happened once.
  Restart();
  Wait(3);
  EXPECT_EQ(inventory::PowerInProgress(), Item::Power(2));
  EXPECT_EQ(keys::Unlock7Powers.Get(), 1);
}

TEST_F(EquipmentJourney, TheLastPowerTakesThePanelAwayAndUpgradesGoOn) {
  OwnPowersUpTo(kPowerCount - 2);
  Hold(Item::Power(kPowerCount - 1), 60);
  // Exactly enough pieces for the first upgrade, 12, and the second, 17.
  Hold(Item::Striker(0), 12 + 17);
  OpenList("Strikers");
  Press("Striker0Upgrade");
  WaitUntil([this] { return !Sees("Next power"); });
  Press("Striker0Upgrade");
  EXPECT_EQ(inventory::UpgradesOf(0), 2);
  EXPECT_EQ(wallet::Coins(), kFirstCoins - 1500 - 2000);
}

TEST_F(EquipmentJourney, AStandardStrikerIsCountedOnceEvenWhenItsCountedFlagIsLost) {
  wallet::Credit(Money::Coins(10'000));
  Hold(Item::Striker(0), 12 + 17);
  ASSERT_TRUE(inventory::Upgrade(0));
  EXPECT_EQ(keys::Upgrade7standardshooters.Get(), 1);
  // With the flag gone, the second upgrade must still see that this striker was counted before.
  keys::UpgradedAchivShooter(0).Clear();
  ASSERT_TRUE(inventory::Upgrade(0));
  EXPECT_EQ(keys::Upgrade7standardshooters.Get(), 1);
}

TEST_F(EquipmentJourney, AnUpgradedStrikerWhoseOwnedFlagIsLostIsStillOwned) {
  wallet::Credit(Money::Coins(10'000));
  Own(Item::Striker(9), 60);
  ASSERT_TRUE(inventory::Upgrade(9));
  // Only the owned flag goes; the stored upgrade remains as the sign of ownership.
  keys::PlayerShooterPurchase(9).Clear();
  Restart();
  EXPECT_TRUE(inventory::IsOwned(Item::Striker(9)));
  EXPECT_TRUE(inventory::Select(Item::Striker(9)));
  EXPECT_EQ(inventory::UpgradesOf(9), 1);
}

TEST_F(EquipmentJourney, DiamondsMakeUpTheCoinsThatAnUpgradeLacks) {
  Own(Item::Striker(27), 22);  // 6,500 coins
  OpenList("Strikers");
  Press("Striker27Upgrade");
  EXPECT_EQ(inventory::UpgradesOf(27), 0);
  // Twice before the popup can close: the diamonds are taken once.
  const Vec2 accept = Scene().Find("ExchangeAccept")->WorldPosition();
  Input& input = App::Current().input();
  // Raw touches run no frame in between, so both reach the button while it is still there.
  for (int i = 0; i < 2; ++i) {
    input.TouchDown(1, accept);
    input.TouchUp(1, accept);
  }
  Wait(0.5);
  EXPECT_FALSE(CanTap("ExchangeAccept"));
  // The first 5,000 coins are 1,500 short of 6,500. Two diamonds bring 2,000, which makes 7,000,
  // and the upgrade leaves 500.
  EXPECT_EQ(wallet::Coins(), kFirstCoins + 2000);
  EXPECT_EQ(wallet::Diamonds(), kFirstDiamonds - 2);

  Press("Striker27Upgrade");
  EXPECT_EQ(inventory::UpgradesOf(27), 1);
  EXPECT_EQ(wallet::Coins(), 500);
}

TEST_F(EquipmentJourney, AnUpgradeThatDiamondsCannotCoverSaysWhatIsMissing) {
  Own(Item::Striker(41), 42);  // 11,000 coins
  OpenList("Strikers");
  Press("Striker41Upgrade");
  // 11,000 less the first 5,000 coins is 6,000, more than the first diamonds can make up, so no
  // exchange is offered.
  EXPECT_TRUE(Sees("You need 6,000 more"));
  EXPECT_FALSE(CanTap("ExchangeAccept"));
  EXPECT_EQ(inventory::UpgradesOf(41), 0);
}

TEST_F(EquipmentJourney, ALockedCardWithAllItsPiecesOffersItsUnlock) {
  Hold(Item::Striker(1), 4);
  Hold(Item::Striker(2), 5);
  OpenList("Strikers");
  // Four pieces are too few for striker 1, while five are enough for striker 2.
  EXPECT_FALSE(CanTap("Striker1Unlock"));
  Press("Striker2Unlock");
  EXPECT_EQ(keys::ProfileStrikerWavetext.Get(), "PALETTE");
  EXPECT_FALSE(CanTap("Striker2Unlock"));
}

}  // namespace
}  // namespace carrom
