/*
 * Ends matches at once and checks what the result panel does next: the crown, prize, chest,
 * interstitial, review request and rematch. Every test but the banner's goes through Finish, which
 * raises the match's GameOverEvent instead of potting men. The tests then let time pass with Wait
 * or WaitForText, and look at the scene, the wallet, the chest slots or the scripted services
 * behind `outside`. ResultImages and Covers serve the crown test alone: one finds pictures on the
 * panel, the other compares their pixels.
 */
#include <set>

#include "chests/chest_slots.h"
#include "engine/graphics/image.h"
#include "engine/graphics/placement.h"
#include "engine/render/bitmap.h"
#include "match/controller/game_manager.h"
#include "selfplay/match_setup.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/profile_canvas_script.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

using enum ChestType;

class ResultTest : public ScriptedGameTest {
 protected:
  // Asks the match manager on each call, so it follows the table that the latest Finish chose.
  static const LobbyCardData& Table() { return Match().pSelectedLobbyTableData; }

  /// Starts a match against the computer and has it end at once.
  void Finish(Turn winner, int table = 0, Variant variant = Variant::kDiscPool) {
    // One frame runs before the timer is stopped and the event raised, so the outcome depends on
    // no shot and no clock.
    StartMatch(*this, {.variant = variant, .table = table, .two_players = false});
    Frame();
    Match().StopTimer();
    Match().GameOverEvent.Raise(Match()._Player[IndexOf(winner)], WinType::Normal);
  }
};

/// The result panel's shown images whose pictures' paths begin so, nearest `to` first.
std::vector<Placed<Image>> ResultImages(std::string_view path, Vec2 to = {}) {
  // The pictures may sit at any depth under the panel, so the whole chain of parents is searched.
  // Images with the same path elsewhere in the scene are left out.
  const auto on_panel = [](const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->parent())
      if (above->name == "ResultPanel") return true;
    return false;
  };
  std::vector<Placed<Image>> found;
  for (const Placed<Image>& placed : BackToFront<Image>(Scene())) {
    const Picture picture = placed.component->picture;
    if (picture != nullptr && picture->path.starts_with(path) && on_panel(placed.component->node()))
      found.push_back(placed);
  }
  // The projection sorts by the distance from each box's centre to `to`, which makes `.at(0)` the
  // nearest picture. Callers use `.at(0)` so that a missing picture throws instead of reading past
  // the end.
  std::ranges::sort(found, {}, [to](const Placed<Image>& placed) {
    return Distance(placed.placement.VisibleBounds().Centre(), to);
  });
  return found;
}

/// Whether an opaque pixel of `top`, drawn in the box of `over`, lies on an opaque pixel of `under`, drawn in
/// the box of `beneath`.
bool Covers(Picture top, const Placement& over, Picture under, const Placement& beneath) {
  constexpr int kOpaque = 128;
  const Bitmap front = Bitmap::LoadPng(top->file);
  const Bitmap back = Bitmap::LoadPng(under->file);
  // A pixel is sampled at its centre: of four pixels, the first gives 0.125 and the last 0.875.
  const auto share_of = [](int pixel, int length) { return (static_cast<float>(pixel) + 0.5f) / length; };
  // The cap matters at the far edge: a share of 1 in a length of 4 would give index 4, one past
  // the last pixel, and becomes 3.
  const auto pixel_at = [](float share, int length) {
    return std::min(static_cast<int>(share * length), length - 1);
  };
  // The comparison goes through screen coordinates, so the two pictures may differ in resolution,
  // size and position.
  const Transform to_beneath = beneath.to_screen.Inverse();
  for (int y = 0; y < front.height(); ++y) {
    for (int x = 0; x < front.width(); ++x) {
      if (front.At(x, y).a < kOpaque) continue;
      const Vec2 on_screen =
          over.to_screen.Point(over.area.At({share_of(x, front.width()), share_of(y, front.height())}));
      const Vec2 local = to_beneath.Point(on_screen);
      // Points outside the lower box must be skipped here, because the shares computed below would
      // otherwise give indices outside the bitmap.
      if (!beneath.area.Contains(local)) continue;
      const Vec2 from_corner = local - beneath.area.min;
      const Vec2 size = beneath.area.Size();
      if (back.At(pixel_at(from_corner.x / size.x, back.width()),
                  pixel_at(from_corner.y / size.y, back.height()))
              .a >= kOpaque)
        return true;
    }
  }
  return false;
}

TEST_F(ResultTest, TheWinnersCrownLiesOnNoFrameThatTheWinnerCouldWear) {
  const int frames = static_cast<int>(Shared<ProfilePrices>().AllFramesCoinValue.size());
  for (const Turn winner : {Turn::PLAYER_1, Turn::PLAYER_2}) {
    Finish(winner);
    Wait(3);
    const Placed<Image> crown = ResultImages("Icons/Crown").at(0);
    // The frame nearest the crown's centre is taken as the winner's. Its placement then serves for
    // every frame picture, so none of them has to be worn.
    const Placement frame =
        ResultImages("FinalUserFrame/", crown.placement.VisibleBounds().Centre()).at(0).placement;
    for (int number = 0; number < frames; ++number) {
      EXPECT_FALSE(Covers(crown.component->picture, crown.placement,
                          LoadPicture("FinalUserFrame/" + std::to_string(number)), frame))
          << "frame " << number << (winner == Turn::PLAYER_1 ? " of the player" : " of the computer");
    }
  }
}

TEST_F(ResultTest, AWinPaysThePrizeAndPutsAChestInTheFirstFreeSlot) {
  // The two bronze chests take slots 0 and 1, so the chest that is won must land in slot 2.
  chest_slots::Store(Bronze, 0, "");
  chest_slots::Store(Bronze, 0, "");
  Finish(Turn::PLAYER_1, 5, Variant::kFreeStyle);
  EXPECT_EQ(chest_slots::ChestIn(2), (StoredChest{Gold, 5, Table()._LobbyName}));
  EXPECT_EQ(keys::Collect100GoldChest.Get(), 1);
  EXPECT_TRUE(keys::ChestOpenWinPlayer.IsSet());
  // The prize arrives later than the panel's text: after 0.9 s the text is up but the coins still
  // stand at 5000, and 0.2 s later the prize is in. The chest and its keys, checked above, need no
  // wait.
  Wait(0.9);
  EXPECT_TRUE(Sees("You Won"));
  EXPECT_EQ(wallet::Coins(), 5000);
  Wait(0.2);
  EXPECT_EQ(wallet::Coins(), 5000 + Table()._PrizeValue);
  Press("ResultHome");
  // Going home must not pay again: 5000 and one prize of 20,000 make 25,000.
  EXPECT_EQ(wallet::Coins(), 25'000);
}

TEST_F(ResultTest, WithAllSlotsFullAWinBringsThePrizeAlone) {
  while (!chest_slots::IsFull()) chest_slots::Store(Silver, 3, "");
  Finish(Turn::PLAYER_1);
  WaitForText("All chest slots are full", 5);
  // A chest that finds no slot must not be counted as collected either.
  EXPECT_EQ(keys::Collect200BronzeChest.Get(), 0);
  EXPECT_FALSE(keys::ChestOpenWinPlayer.IsSet());
  EXPECT_EQ(wallet::Coins(), 5000 + Table()._PrizeValue);
}

TEST_F(ResultTest, ALossBringsNothingButTheInterstitialAndTheBackKeyIsIgnored) {
  // The ad has to report itself loaded before the match ends, or there would be none to show.
  platform::ScriptedAd& interstitial = outside->ads.Newest(platform::AdFormat::kInterstitial);
  interstitial.Report(platform::AdReport::kLoaded);
  Finish(Turn::PLAYER_2, 0, Variant::kFreeStyle);
  WaitForText("Opponent Won", 1);
  Wait(2);
  EXPECT_TRUE(interstitial.shown);
  Back();
  Wait(1);
  EXPECT_TRUE(CanTap("ResultHome"));
  EXPECT_EQ(wallet::Coins(), 5000);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
}

TEST_F(ResultTest, APrizeIsPaidOnceEvenIfTheSceneOrTheGameEndsBeforeItArrives) {
  Finish(Turn::PLAYER_1);
  const int prize = Table()._PrizeValue;
  // The scene changes right after the match ends, before the prize, which takes about a second,
  // has arrived.
  Scene().Load(scene::kHome);
  Wait(2);
  EXPECT_EQ(wallet::Coins(), 5000 + prize);

  Finish(Turn::PLAYER_1);
  Restart();
  Wait(2);
  // Two prizes in total show that the restart lost neither of them and did not pay the first one
  // again.
  EXPECT_EQ(wallet::Coins(), 5000 + 2 * prize);
}

TEST_F(ResultTest, AReviewIsAskedForAfterTheThirdHundredthAndTwoHundredthWin) {
  for (const auto& [wins, asks] : {std::pair{3, 1}, {4, 0}, {100, 1}, {200, 1}}) {
    Finish(Turn::PLAYER_1);
    // Set after Finish, so it replaces whatever the win itself has counted, and the panel meets
    // exactly the number in the row.
    PlayerDataManager::pPlayerData().GameStats.TotalGameWon = wins;
    // Both are cleared in each round, so an answer or a launch from the round before cannot count
    // in this one.
    outside->review.request = {};
    outside->review.launches = 0;
    Wait(5.1);
    outside->review.request.Finish(true);
    Wait(0.1);
    EXPECT_EQ(outside->review.launches, asks) << wins;
  }
}

TEST_F(ResultTest, ARematchTakesOneFeeIfItIsAcceptedAndKeepsTheOpponent) {
  // The computer's answer varies, so matches are repeated until both an acceptance and a refusal
  // have been seen.
  std::set<bool> answers;
  while (answers.size() < 2) {
    Finish(Turn::PLAYER_2);
    // Each round brings its own fee, so the player can pay however many rounds the loop takes.
    wallet::Credit(Money::Coins(Table()._EntryFeeValue));
    const double coins = wallet::Coins();
    const std::string opponent = Match().pOpponentProfileData._Name;
    Wait(2);
    // The second tap must not take a second fee, and the tap on home must not call off a rematch
    // already asked for.
    for (const char* button : {"Rematch", "Rematch", "ResultHome"}) Tap(button);
    Wait(1.5);
    const bool accepted = Sees("Let's play again!");
    answers.insert(accepted);
    Wait(1);

    // ASSERT leaves the test at the first wrong round, where EXPECT would let the loop go on from
    // a wrong state.
    ASSERT_EQ(SceneName(), accepted ? scene::kMatchMaking : scene::kHome);
    ASSERT_EQ(wallet::Coins(), accepted ? coins - Table()._EntryFeeValue : coins);
    if (!accepted) continue;
    WaitForScene(scene::kDiscPool, 5.5);
    EXPECT_EQ(Match().pOpponentProfileData._Name, opponent);
    EXPECT_FALSE(Match().RematchGame);
  }
}

TEST_F(ResultTest, ARematchThatCannotBePaidForIsRefused) {
  // One refusal could be the computer's own choice, so three rounds are played, and the toast
  // shows that the coins were the reason.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Finish(Turn::PLAYER_2, 7);
    Press("Rematch");
    WaitForText("Not now!", 1);
    // The exchange empties the list, so each round sees just its own toast.
    EXPECT_THAT(std::exchange(outside->device.toasts, {}),
                testing::ElementsAre("Not enough coins for a rematch"));
    WaitForScene(scene::kHome, 2);
    EXPECT_EQ(wallet::Coins(), 5000);
  }
}

TEST_F(ResultTest, TheBannerTellsWhoOpensAndOfFouls) {
  const std::pair<MatchSetup, const char*> openings[] = {
      {{.two_players = false}, "You Start!"},
      {{.two_players = false, .opener = Turn::PLAYER_2}, "Opponent Start!"},
      {{}, "Player 1 Start!"},
      {{.variant = Variant::kFreeStyle, .table = 0}, "Score at least 120 first to win!"},
      {{.variant = Variant::kFreeStyle, .table = 3}, "Score at least 160 first to win!"}};
  for (const auto& [setup, text] : openings) {
    StartMatch(*this, setup);
    WaitForText(text, 1);
  }
  // The foul is raised in the match of the last row, whose score text must make way for it.
  Match().InvalidShotEvent.Raise();
  WaitForText("FOUL", 1);
  EXPECT_FALSE(Sees("Score at least"));
}

}  // namespace
}  // namespace carrom
