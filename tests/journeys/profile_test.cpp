/*
 * Checks the profile panel and what it changes: the name, avatars, frames, settings and the record
 * of games. Names are typed through the real input and read back from the player data, from the
 * screen and after a restart. To judge how a long name is drawn, the helpers lay the shown labels
 * out again with the game's fonts and compare their sizes in screen pixels. Prices come from the
 * game's own tables and are set against a starting balance of 5000 coins.
 */
#include "engine/graphics/label.h"
#include "engine/graphics/placement.h"
#include "engine/input/input.h"
#include "engine/render/lettering.h"
#include "engine/ui/scroll_view.h"
#include "selfplay/match_setup.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/profile_canvas_script.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A shown text as it is drawn.
struct Drawn {
  std::string text;
  std::string first_line;
  float em;  ///< In screen pixels.
};

/// Every shown text that lies under the nearest node called `within` above the one of `text`, that one first.
std::vector<Drawn> TextsBeside(std::string_view text, std::string_view within) {
  // Climbs from the parent, so the node itself is not considered, and gives null if no node above
  // has the name.
  const auto ancestor = [within](const Node& node) {
    const Node* above = node.parent();
    while (above != nullptr && above->name != within) above = above->parent();
    return above;
  };
  // A node counts as under itself. With a null root the climb ends without a match, so a missing
  // ancestor yields an empty list, which the caller has to check for.
  const auto is_under = [](const Node& node, const Node* root) {
    for (const Node* above = &node; above != nullptr; above = above->parent())
      if (above == root) return true;
    return false;
  };
  const std::vector<Placed<Label>> labels = BackToFront<Label>(Scene());
  const auto own =
      std::ranges::find(labels, text, [](const Placed<Label>& placed) { return placed.component->text; });
  if (own == labels.end()) throw DriveError("no text " + std::string(text));
  const Node* root = ancestor(own->component->node());

  Fonts fonts(App::Current().config().assets / "fonts");
  std::vector<Drawn> drawn;
  for (const auto& [label, placement] : labels) {
    if (label->text.empty() || !is_under(label->node(), root)) continue;
    const TextLayout layout = LayOutText(fonts, label->text, label->style, placement.area.Size());
    // The font size is in the label's own units; the length of the transformed x axis is the scale
    // to the screen. A size of 40 at a scale of 0.5 gives 20 pixels.
    drawn.push_back({label->text, layout.lines.at(0), layout.size * Length(placement.to_screen.x_axis)});
  }
  // Moves the text asked for to the front, where callers expect it, and keeps the drawing order of
  // the rest.
  std::ranges::stable_partition(drawn, [text](const Drawn& shown) { return shown.text == text; });
  return drawn;
}

class ProfileTest : public ScriptedGameTest {
 protected:
  static PlayerData& Player() { return PlayerDataManager::pPlayerData(); }

  void Rename(std::string name) {
    Tap("Name");
    // Enough backspaces to clear the longest name allowed, whatever the field holds.
    for (std::size_t i = 0; i < kLongestName; ++i) App::Current().input().PressKey(Key::kBackspace);
    Type(std::move(name));
    Press("NameOk");
  }
};

TEST_F(ProfileTest, SettingsANameAndAnAvatarOutlastARestart) {
  Press("Settings");
  // Vibration is pressed twice and ends up on again, while the other two are off.
  for (const char* setting : {"Sound", "Vibration", "Notifications", "Vibration"}) Press(setting);
  Press("SettingsPopupClose");
  Press("Profile");
  Rename("Zoë");
  Press("BuyAvatar2");
  const double left = 5000 - Shared<ProfilePrices>().AllAvtarCoinValue[2];

  Restart();
  const DeviceData& settings = PlayerDataManager::pDeviceData();
  EXPECT_THAT((std::array{settings._IsSfxOn, settings._ISVibrationOn, settings._ISNotificationOn}),
              ElementsAre(false, true, false));
  EXPECT_TRUE(Sees("Zoë"));
  EXPECT_EQ(Scene().Find("Profile")->GetInChildren<Image>()->picture, LoadPicture("Avatars/2"));
  Press("Profile");
  EXPECT_FALSE(CanTap("BuyAvatar2"));
  EXPECT_EQ(wallet::Coins(), left);
}

TEST_F(ProfileTest, ANameIsTidiedCutAndNeverBlankInEitherPanel) {
  // The cases run in order, since a blank entry must keep the name before it, here "Ravi K". Blank
  // includes the wide and the no-break space. A broken byte and a line break are dropped, and the
  // last name is cut between letters, never inside the two bytes of an é.
  const std::pair<const char*, const char*> cases[] = {{"  Ravi K ", "Ravi K"},
                                                       {"", "Ravi K"},
                                                       {" \u3000\u00A0", "Ravi K"},
                                                       {"A\xFF\nB", "AB"},
                                                       {"ééééééééééééééééé", "éééééééééééééééé"}};
  for (const std::string panel : {"Profile", "PlayerAvatar"}) {
    // In the second round the same panel is opened from within a match.
    if (panel == "PlayerAvatar") StartMatch(*this, {.two_players = false});
    Press(panel);
    for (const auto& [typed, name] : cases) {
      Rename(typed);
      EXPECT_EQ(Player().Info.Name, name) << panel << typed;
    }
    // One message for each of the two blank names. Taking the list away lets the second panel
    // start counting from none.
    EXPECT_THAT(std::exchange(outside->device.toasts, {}),
                ElementsAre("Please Enter Name", "Please Enter Name"));
    Rename(panel + "!");
    Back();
    Wait(1);
    EXPECT_TRUE(Sees(panel + "!")) << "the screen under the panel has the new name too";
  }
}

TEST_F(ProfileTest, ALongNameIsCutShortInTheHeadersNotShrunkBelowTheTextsBesideIt) {
  // As long as a name may be, in the widest letter.
  const std::string name(kLongestName, 'w');
  Press("Profile");
  Rename(name);
  Back();
  // The first header is the one already on screen after going back; the second needs a match to be
  // started.
  const std::pair<std::function<void()>, const char*> headers[] = {
      {[] {}, "Bar"}, {[this] { StartMatch(*this, {.two_players = false}); }, "Header"}};
  for (const auto& [open, within] : headers) {
    open();
    Wait(1);
    const std::vector<Drawn> texts = TextsBeside(name, within);
    // At least one other text is needed, or there would be nothing to compare the size with.
    ASSERT_GT(texts.size(), 1) << within;
    const Drawn& own = texts.front();
    EXPECT_TRUE(own.first_line.ends_with("\u2026")) << within << ": " << own.first_line;
    // The ellipsis takes three bytes in UTF-8; what stands before it must be an uncut beginning of
    // the name.
    EXPECT_TRUE(name.starts_with(own.first_line.substr(0, own.first_line.size() - 3))) << within;
    const auto others = std::span(texts).subspan(1);
    const Drawn& smallest = *std::ranges::min_element(others, {}, &Drawn::em);
    // The tolerance absorbs rounding in the scale.
    EXPECT_GE(own.em, smallest.em - 0.01f) << within << ": the name beside " << smallest.text;
  }
}

TEST_F(ProfileTest, TheShopsListsOpenAtTheirTop) {
  const auto offset = [] { return Scene().Find("AvatarList")->Get<ScrollView>()->offset(); };
  Press("Profile");
  App::Current().input().TurnWheel({540, 1500}, -3);
  Wait(1);
  EXPECT_GT(offset(), 0);
  Press("FramesTab");
  Press("AvatarsTab");
  EXPECT_EQ(offset(), 0);
  // Scrolls once more, so that reopening the panel is tested as well as changing tabs.
  App::Current().input().TurnWheel({540, 1500}, -3);
  Back();
  Press("Profile");
  EXPECT_EQ(offset(), 0);
}

TEST_F(ProfileTest, TheMatchUnderWayHasNoDotYet) {
  // Four wins and the match just begun make five played, but the open match may show neither a W
  // nor an L.
  Player().GameStats = {.TotalGamePlayed = 4, .TotalGameWon = 4, .RecentGames = {true, true, true, true}};
  StartMatch(*this, {.two_players = false});
  Press("PlayerAvatar");
  EXPECT_TRUE(Sees("4 OUT OF 5"));
  EXPECT_THAT(Texts(), testing::AllOf(Contains("W").Times(4), Contains("L").Times(0)));
}

TEST_F(ProfileTest, OnlyWhatIsPaidForCanBeWornAndItIsPaidForOnce) {
  const int price = Shared<ProfilePrices>().AllFramesCoinValue[1];
  // Leaves exactly the price of frame 1, so a second charge could not be paid.
  ASSERT_TRUE(wallet::Spend(Money::Coins(5000 - price)));
  Press("Profile");
  Press("FramesTab");
  // Choosing a frame that has not been bought must leave frame 0 on.
  Press("Frame1");
  EXPECT_EQ(keys::PlayerFramesSelected.Get(), 0);

  Press("BuyFrame2");
  EXPECT_FALSE(keys::PlayerFramesPurchase(2).IsSet());
  EXPECT_FALSE(CanTap("BuyFrame1")) << "the exchange covers it";
  Back();
  Press("BuyFrame1");
  EXPECT_EQ(keys::PlayerFramesSelected.Get(), 1);
  // Changing to another frame and back is free once the frame is owned.
  Press("Frame0");
  EXPECT_EQ(keys::PlayerFramesSelected.Get(), 0);
  Press("Frame1");
  EXPECT_EQ(keys::PlayerFramesSelected.Get(), 1);
  EXPECT_EQ(wallet::Coins(), 0);
}

TEST_F(ProfileTest, ShowsTheRecordAndTheMostCoinsEverHeldUpToTheLimit) {
  Player().GameStats = {
      .TotalGamePlayed = 3, .TotalGameWon = 2, .HighestCoinLevel = 9000, .RecentGames = {true, false, true}};
  Press("Profile");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"2 OUT OF 3", "66%", "9,000"}));
  EXPECT_THAT(Texts(), testing::AllOf(Contains("W").Times(2), Contains("L").Times(1)));

  Back();
  // Five thousand million does not fit an int, so the record stops at the largest value instead of
  // wrapping round.
  wallet::Credit(Money::Coins(5e9));
  Press("Profile");
  EXPECT_EQ(Player().GameStats.HighestCoinLevel, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace carrom
