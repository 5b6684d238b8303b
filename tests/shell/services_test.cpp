/*
 * Runs the whole game on scripted services and checks what it asks of them. The fixture's tests
 * act through button presses or direct calls, raise a service's report or finish a pending answer
 * where one is due, and then read what `outside` recorded. A restart makes `outside` anew, so its
 * records begin empty and references taken from it earlier no longer hold. One test does without
 * the game: it parses the shipped settings, then copies of them with one field changed.
 */
#include <fstream>

#include "engine/storage/json.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/services/custom_vibration.h"
#include "shell/services/links.h"
#include "shell/services/review_request.h"
#include "shell/services/service_settings.h"
#include "shell/ui/safe_area.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ServicesTest = ScriptedGameTest;

// The scripted service says it is not signed in, so a press can only submit the score and wait for
// `SignedInChanged`. A failed sign-in ends that wait, so the success raised after it opens
// nothing.
TEST_F(ServicesTest, TheLeaderboardOpensOnceAfterASignInThatSucceeds) {
  platform::ScriptedGameServices& services = outside->game_services;
  EXPECT_FALSE(services.initialised);
  wallet::Credit(Money::Coins(76000));
  Press("Leaderboard");
  // 76,000 credited on top of the 5,000 already there.
  EXPECT_EQ(services.scores["Coins"], 81000);
  services.SignedInChanged.Raise(false);
  services.SignedInChanged.Raise(true);
  EXPECT_EQ(services.times_shown, 0);

  // Two presses before one success still open the leaderboard once: the wait is a state, not a
  // queue.
  Press("Leaderboard");
  Press("Leaderboard");
  services.SignedInChanged.Raise(true);
  EXPECT_EQ(services.times_shown, 1);
  EXPECT_TRUE(services.initialised);
}

// The three events must be there before the dependency check is answered, while collecting waits
// for the answer. The restart gives the second pass an empty event list, without which the exact
// match would fail.
TEST_F(ServicesTest, AnalyticsLogsAtOnceAndCollectsOnlyWhenAvailable) {
  for (const bool available : {true, false}) {
    Restart();
    EXPECT_THAT(outside->analytics.events, ElementsAre("login", "progress", "join_group"));
    outside->analytics.dependencies.Finish(available);
    Frame();
    EXPECT_EQ(outside->analytics.collecting, available);
  }
}

// The refusal has to come first: `launches` is never reset between the passes, so it reads 0 and
// then 1. The other way round the refused pass would find the 1 left by the granted one.
TEST_F(ServicesTest, AReviewIsLaunchedOnlyAfterARequestWithoutError) {
  for (const bool granted : {false, true}) {
    rMnagaer::Instance->StartRoutine(rMnagaer::Requestreview());
    outside->review.request.Finish(granted);
    Frame();
    EXPECT_EQ(outside->review.launches, granted ? 1 : 0);
  }
}

// At first nothing is opened and the three calls leave two toasts, while the share still goes out
// as bare text. Once set, the page prefix is followed by the application's identifier, and the
// mail's subject carries the version, with its space written as %20.
TEST_F(ServicesTest, LinksAndTheShareUseTheirAddressOrDoWithoutOne) {
  links::OpenProductPage();
  links::OpenFeedbackMail();
  SharingManager::shareText();
  EXPECT_THAT(outside->device.links, IsEmpty());
  EXPECT_THAT(outside->device.toasts, SizeIs(2));
  EXPECT_EQ(outside->device.shared, "Let the fun begin with the Carrom game.");

  Shared<ServiceSettings>().product_page_prefix = "https://store.example/";
  Shared<ServiceSettings>().support_mail = "help@example.org";
  links::OpenProductPage();
  links::OpenFeedbackMail();
  SharingManager::shareText();
  EXPECT_THAT(outside->device.links, ElementsAre("https://store.example/test.carrom",
                                                 "mailto:help@example.org?subject=Carrom%20v-1.2&body="));
  EXPECT_EQ(outside->device.shared,
            "Let the fun begin with the Carrom game. Install now from \n\nhttps://store.example/test.carrom");
}

TEST(ServiceSettings, AreRefusedUnlessEachAddressCanOnlyBeOpenedAsWhatItIs) {
  struct Case {
    std::string_view shipped, changed;
    bool accepted;
  };
  // The first string must stand in the shipped file to the letter, spaces included. The mail link
  // adds "mailto:" and "?subject=" itself, so a support address that brings its own scheme or
  // query is refused.
  const Case cases[] = {
      {R"("privacy_policy": "")", R"("privacy_policy": "https://example.org/privacy")", true},
      {R"("support_mail": "")", R"("support_mail": "help@example.org")", true},
      {R"("developer_page": "")", R"("developer_page": "file:///etc/passwd")", false},
      {R"("connectivity_probe": "")", R"("connectivity_probe": "example.org")", false},
      {R"("support_mail": "")", R"("support_mail": "mailto:help@example.org")", false},
      {R"("support_mail": "")", R"("support_mail": "help@example.org?cc=all@example.org")", false},
      {R"("mediation_key": "000000000")", R"("mediation_key": "0A1B2C3D4")", false},
      {R"("mediation_key": "000000000")", R"("mediation_key": "00000000")", false},
  };
  std::ifstream file(CARROM_ASSET_SOURCES "/data/Services.json");
  const std::string shipped{std::istreambuf_iterator(file), {}};
  EXPECT_NO_THROW(ServiceSettings{engine::Json::Parse(shipped, "Services")});
  for (const auto& [sound, changed, accepted] : cases) {
    // Were the text not found, `replace` would throw `std::out_of_range` and not say which case
    // had gone stale.
    ASSERT_NE(shipped.find(sound), std::string::npos) << sound;
    const std::string text = std::string(shipped).replace(shipped.find(sound), sound.size(), changed);
    const auto load = [&text] { ServiceSettings{engine::Json::Parse(text, "Services")}; };
    if (accepted) {
      EXPECT_NO_THROW(load()) << changed;
    } else {
      // The field's name lies between the first two quotes: for "support_mail" the second is at
      // 13, so 12 characters are taken from 1. The error must name the field, so a refusal for
      // some other reason does not pass.
      const std::string field(changed.substr(1, changed.find('"', 1) - 1));
      EXPECT_THAT(load, testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(field))) << changed;
    }
  }
}

// Exactly one vibration is expected, from the call made before the setting was turned off.
TEST_F(ServicesTest, VibrationFollowsItsSetting) {
  CustomVibration::Single();
  PlayerDataManager::pDeviceData()._ISVibrationOn = false;
  CustomVibration::Single();
  EXPECT_THAT(outside->device.vibrations, ElementsAre(std::chrono::milliseconds(100)));
}

TEST_F(ServicesTest, TheSafeAreaFollowsTheCutOutAndTheHeaderKeepsInsideIt) {
  platform::ScriptedDevice& device = outside->device;
  EXPECT_EQ(device.cutout_mode, platform::CutoutMode::kShortEdges);
  EXPECT_EQ(AndroidSafeArea::safeArea(), (Rect{{}, ScreenSize()}));

  // At half the display's size the corner is (2.5, 3.5) and the size 1077.5 by 1816.5.
  device.display = ScreenSize() * 2;
  // Insets are in the display's pixels, twice the screen's here: 200 at the top becomes 100, and
  // 1920 - 100 - 3.5 leaves the height of 1816.5.
  device.cutout = {.left = 5, .top = 200, .right = 0, .bottom = 7};
  device.CutoutChanged.Raise();
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 1077.5 to 1078 and 1816.5 to 1816. No
  // frame has run yet, so the report alone must update the area.
  EXPECT_EQ(AndroidSafeArea::safeArea().min, (Vec2{2, 4}));
  EXPECT_EQ(AndroidSafeArea::safeArea().Size(), (Vec2{1078, 1816}));

  Frame();
  const Node& settings = *Scene().Find("Settings");
  EXPECT_GE(settings.ToWorld().Bounds(settings.Area()).min.y, 100);
}

TEST_F(ServicesTest, ADeviceThatKnowsNoCutOutsIsLeftAlone) {
  // The fixture has already started the game once, so the device is changed in `prepare`, which
  // runs again at the restart. The cut-out of 200 is there to show that it is ignored, and an
  // empty mode that none was ever set.
  options().prepare = [this] {
    outside.emplace();
    outside->device.reports_cutouts = false;
    outside->device.cutout = {.top = 200};
  };
  Restart();
  EXPECT_EQ(outside->device.cutout_mode, std::nullopt);
  EXPECT_EQ(AndroidSafeArea::safeArea(), (Rect{{}, ScreenSize()}));
}

}  // namespace
}  // namespace carrom
