/*
 * Keeps one best score per leaderboard in the app's store and draws a page for a single one of
 * them. Submitting only touches the store; the page reads the score once, when it is built, so an
 * open page does not follow later submissions. Signing in always succeeds, on a later frame.
 */
#include "platform/desktop/local_leaderboard.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/input/control.h"
#include "engine/storage/store.h"
#include "platform/desktop/overlay.h"
#include "platform/desktop/reports.h"

namespace platform {

using namespace engine;
using namespace overlay;

namespace {

constexpr char kShownLeaderboard[] = "Coins";

std::string KeyOf(const std::string& leaderboard) { return "Leaderboard" + leaderboard + "Best"; }

std::int64_t BestScore(const std::string& leaderboard) {
  // A leaderboard without a score counts as 0, and so does a negative one, which lets BuildPage
  // cast the result to unsigned.
  return std::max<std::int64_t>(App::Current().store().Find<std::int64_t>(KeyOf(leaderboard)).value_or(0), 0);
}

Node& BuildPage(std::int64_t best) {
  constexpr Color kScrim = Color::Hex(0x05101F, 0.65f);
  constexpr TextStyle kInk{.font = kHeading.font, .size = 44, .color = kPlum};

  Node& page = AddRoot("LeaderboardPage", at::Fill(), kPage);
  const auto close = [&page] { page.Destroy(); };
  page.Add<Block>(kScrim);
  page.Add<Control>();
  page.Add<BackKey>(close);

  Node& sheet = AddSheet(page, "Leaderboard", at::Centre(0, -40, 900, 900), "LeaderboardClose", close);
  AddPicture(sheet, "UI/Rays", at::Top(0, 290, 460, 460)).color = kGold;
  AddPicture(sheet, "Heaps/Coins4", at::Top(0, 280, 360, 300));
  AddText(sheet, kShownLeaderboard, at::Top(0, 480, 600, 70), kInk.Sized(56));

  Node& row = AddPicture(sheet, "UI/PaperWell", at::Top(0, 610, 760, 140)).node();
  AddPicture(row, "Icons/Trophy", at::Left(76, 0, 100, 100));
  AddText(row, "Your best", at::Left(260, 0, 230, 80), kInk.Aligned(Align::kLeft));
  // Groups the digits, so 1234567 reads 1,234,567.
  const std::string score = fmt::format("{}", fmt::group_digits(static_cast<std::uint64_t>(best)));
  AddText(row, score, at::Right(-236, 0, 270, 80), kInk.Sized(52).Aligned(Align::kRight));
  AddPicture(row, "Images/UI/coin 1", at::Right(-56, 0, 68, 68));

  AddText(sheet, "Win matches to raise your record!", at::Top(0, 755, 760, 80), kSentence.Colored(kPlum));
  return page;
}

}  // namespace

void LocalLeaderboard::Initialise(Options options) {
  if (options.auto_sign_in) SignIn(options.auto_cloud_load);
}

void LocalLeaderboard::SignIn(bool /*auto_cloud_load*/) {
  Post([this] {
    // Set before the event, so that a listener asking IsSignedIn gets the new answer.
    signed_in_ = true;
    SignedInChanged.Raise(true);
  });
}

void LocalLeaderboard::SubmitScore(const std::string& leaderboard, std::int64_t score) {
  // Only a higher score is written: with a best of 500, another 500 changes nothing and 501
  // replaces it. A first score of 0 or less is not stored.
  if (score > BestScore(leaderboard)) App::Current().store().Set(KeyOf(leaderboard), score);
}

void LocalLeaderboard::ShowLeaderboards() {
  // The handle is empty again once the page is destroyed, so a second call does nothing while the
  // page is open and builds a fresh one after it has closed.
  if (!page_) page_ = BuildPage(BestScore(kShownLeaderboard));
}

}  // namespace platform
