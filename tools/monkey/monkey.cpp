#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

#include <fmt/format.h>

#include "chests/chest_data.h"
#include "chests/chest_slots.h"
#include "engine/graphics/camera.h"
#include "match/board/board_geometry.h"
#include "match/board/carrom_men.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "minigame/lucky_shot/mini_game_ui_handler.h"
#include "minigame/lucky_shot/prizes.h"
#include "progression/free_coins/free_coin_waits.h"
#include "progression/shop/free_diamond.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/scene_names.h"

namespace carrom {
namespace {

constexpr std::size_t kTrailLength = 40;

/// Words in the names of controls that close, leave or go back, most wanted first. Home is never left by
/// them: the way home stops there.
constexpr std::array<std::string_view, 15> kHomeward{"home",    "confirm", "close",    "back",   "leave",
                                                     "exit",    "skip",    "later",    "cancel", "ok",
                                                     "collect", "claim",   "continue", "done",   "no"};

/// The controls that lead into a match, the tutorial or the Lucky Shot, and the treats on the way: a prize to
/// collect, the wheel, a chest that is ready and its ceremony.
constexpr std::string_view kInviting[] = {
    "DiscPool",       "CarromGame",    "FreeStyle",    "Play",        "PassAndPlay", "PassDiscPool",
    "PassCarromGame", "PassFreeStyle", "Help",         "LuckyShot",   "LuckyStart",  "LuckyCollect",
    "PrizeWheel",     "Spin",          "Chest0Ready",  "Chest1Ready", "Chest2Ready", "Chest3Ready",
    "ChestOpenNow",   "ChestTap",      "TutorialStart"};

/// The controls whose tap is a milestone, and its name in the report.
constexpr std::pair<std::string_view, std::string_view> kMilestones[] = {
    {"ChestTap", "chest ceremony"}, {"Spin", "wheel spun"}, {"SpinByVideo", "wheel spun"}};
/// Counted when the prize leaves its Collect button, which a drag that ends on the button presses as well as
/// a tap.
constexpr std::string_view kPrizeCollected = "lucky shot collected";

constexpr std::string_view kWatchAd = "AdClose";
constexpr std::string_view kPulledIn = "striker pulled in ";

/// The scenes of the three variants' matches.
constexpr std::string_view kMatchBoards[] = {scene::kDiscPool, scene::kCarromGame, scene::kFreeStyle};

/// Seconds that a player gives what a tap or the back key opens to come in, at most.
constexpr double kLongestLook = 1.5;
/// Seconds that a player gives the pieces to settle after a shot, at most.
constexpr double kLongestSettle = 6;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

/// Whether the control is a reward's doubled claim beside its plain one, named as that one followed by
/// "Double": it wants a video, which wants the network, so the plain one is the surer way on.
bool IsDoubledClaim(const ReachableControl& control, const std::vector<ReachableControl>& controls) {
  constexpr std::string_view kDoubled = "Double";
  const std::string_view name = control.name;
  return name.ends_with(kDoubled) &&
         std::ranges::find(controls, name.substr(0, name.size() - kDoubled.size()),
                           &ReachableControl::name) != controls.end();
}

/// The homeward control that a tap would work now, if there is one.
const ReachableControl* HomewardControl(const std::vector<ReachableControl>& controls) {
  for (const std::string_view word : kHomeward) {
    for (const auto& control : controls | std::views::reverse) {
      if (Lower(control.name).find(word) != std::string::npos && !IsDoubledClaim(control, controls))
        return &control;
    }
  }
  return nullptr;
}

std::string Names(const std::vector<ReachableControl>& controls) {
  std::string names;
  for (const auto& control : controls) names += (names.empty() ? "" : " ") + control.name;
  return names;
}

}  // namespace

MonkeyReport Monkey::Run(const MonkeyOptions& options, const std::function<void()>& after_each) {
  for (std::uint64_t done = 0; done < options.actions && !report_.fault; ++done) {
    try {
      Step(options);
    } catch (const std::exception& error) {
      report_.fault = fmt::format("the game threw: {}", error.what());
    }
    after_each();
  }
  if (const auto [scene, share] = attention_.Least(); !report_.fault && share < options.spread) {
    report_.fault = fmt::format("{} had {:.1f} % of the actions, under {} %", scene, share, options.spread);
  }
  if (!report_.fault && options.milestones) report_.fault = Unreached();
  return report_;
}

std::optional<std::string> Monkey::Unreached() const {
  std::vector<std::string> wanted;
  for (const auto& [control, milestone] : kMilestones) {
    if (std::ranges::find(wanted, milestone) == wanted.end()) wanted.emplace_back(milestone);
  }
  wanted.emplace_back(kPrizeCollected);
  for (const std::string_view board : kMatchBoards) wanted.push_back(fmt::format("{}{}", kPulledIn, board));
  for (const std::string_view board : {scene::kTutorial, scene::kLuckyShot}) {
    wanted.push_back(fmt::format("{}{}", kPulledIn, board));
  }
  std::erase_if(wanted,
                [this](const std::string& milestone) { return report_.milestones.contains(milestone); });
  if (wanted.empty()) return std::nullopt;
  return fmt::format("never reached: {}", fmt::join(wanted, ", "));
}

void Monkey::Step(const MonkeyOptions& options) {
  if (!driver_.IsRunning()) Restart();
  const std::string here = driver_.SceneName();
  // Home is built again when it is next shown, and may then open what was shut.
  if (here != scene::kHome) attention_.OpenAll();
  attention_.Count(here);
  report_.scenes = attention_.actions();
  const int prize = UncollectedPrize();
  try {
    ++report_.actions[ChooseAndAct(options, here)];
  } catch (const DriveError& refusal) {
    ++report_.refused;
    Remember(fmt::format("  refused: {}", refusal.what()));
  }
  report_.fault = Check();
  // A restart pays a waiting prize too, but starts at home.
  if (prize > 0 && driver_.IsRunning() && driver_.SceneName() == scene::kLuckyShot && UncollectedPrize() == 0)
    ++report_.milestones[std::string(kPrizeCollected)];
  if (driver_.IsRunning()) CountWins();
  // A match against the computer is seldom given up to look for the way home: pass-and-play has the same
  // board.
  constexpr int kRarerAgainstTheComputer = 10;
  const int odds =
      IsPlayingTheComputer() ? options.probe_odds * kRarerAgainstTheComputer : options.probe_odds;
  if (report_.fault || !Chance(1.0 / odds)) return;
  ++report_.probes;
  if (const auto steps = FindWayHome()) {
    report_.most_steps_home = std::max(report_.most_steps_home, *steps);
  } else {
    report_.fault = fmt::format("no way home from {}, which shows {} and offers {}", driver_.SceneName(),
                                fmt::join(driver_.Texts(), " | "), Names(driver_.Controls()));
  }
}

std::string Monkey::ChooseAndAct(const MonkeyOptions& options, const std::string& here) {
  if (Chance(options.steering) && Steer(here)) return "steer";
  if (PlayToWin()) return "play to win";
  return Act();
}

std::string Monkey::Act() {
  struct Action {
    std::string_view name;
    int weight;
    int weight_in_play;  ///< On a board, where the striker is what matters most.
    void (*run)(Monkey&);
  };
  static constexpr Action kActions[] = {
      {"tap control", 40, 25, [](Monkey& monkey) { monkey.TapControl(); }},
      {"tap point", 8, 8, [](Monkey& monkey) { monkey.TapPoint(); }},
      {"double tap", 5, 5, [](Monkey& monkey) { monkey.DoubleTap(); }},
      {"drag", 7, 10, [](Monkey& monkey) { monkey.DragAnywhere(); }},
      {"pull striker", 10, 40, [](Monkey& monkey) { monkey.PullStriker(); }},
      {"wait", 10, 15, [](Monkey& monkey) { monkey.WaitAWhile(); }},
      {"back", 8, 2, [](Monkey& monkey) { monkey.driver_.Back(); }},
      {"clock", 4, 2, [](Monkey& monkey) { monkey.JumpClock(); }},
      {"net", 3, 2, [](Monkey& monkey) { monkey.driver_.SetNetwork(monkey.online_ = !monkey.online_); }},
      {"pause", 3, 2, [](Monkey& monkey) { monkey.Nap(); }},
      {"type", 1, 1, [](Monkey& monkey) { monkey.TypeSomething(); }},
      {"restart", 1, 0, [](Monkey& monkey) { monkey.ComeBack(); }},
  };
  // A player who has won a prize and not collected it may close the game there and then.
  constexpr int kRestartAtPrize = 10;
  const bool in_play = Striker::Instance && Striker::Instance->node().IsShown();
  const bool prize_waiting = UncollectedPrize() > 0;
  const auto weight = [in_play, prize_waiting](const Action& action) {
    if (prize_waiting && action.name == "restart") return kRestartAtPrize;
    return in_play ? action.weight_in_play : action.weight;
  };
  int total = 0;
  for (const Action& action : kActions) total += weight(action);
  int pick = std::uniform_int_distribution(0, total - 1)(random_);
  const Action* action = std::begin(kActions);
  while (pick >= weight(*action)) pick -= weight(*action++);
  Remember(std::string(action->name));
  action->run(*this);
  return std::string(action->name);
}

bool Monkey::Steer(const std::string& here) {
  constexpr double kTreatOdds = 0.25;
  if (here == scene::kHome && Chance(kTreatOdds)) {
    const std::vector<ReachableControl> controls = driver_.Controls();
    const auto on_offer = [&controls](std::string_view name) {
      return std::ranges::find(controls, name, &ReachableControl::name) != controls.end();
    };
    if (const WayIn* treat = Attention::AnyTreat(on_offer, random_)) {
      Remember("steer towards a treat");
      StepIn(*treat);
      return true;
    }
  }
  // A match against the computer is played out: its win brings a chest.
  if (IsPlayingTheComputer()) return false;
  const std::optional<std::string> behind = attention_.Behind(here);
  if (!behind) return false;
  // Home is reached by leaving where it is; every other scene by a way in from there.
  if (*behind != scene::kHome) {
    if (way_ == nullptr || way_->scene != *behind) way_ = &Attention::AnyWayInto(*behind, random_);
    // On the way, the scene that it passes through is played as any other.
    if (here == way_->through) return false;
  }
  Remember("steer towards " + *behind);
  here == scene::kHome ? StepIn(*way_) : StepOut();
  return true;
}

void Monkey::StepIn(const WayIn& first) {
  // A way that a dozen steps have not opened is shut for now (the day's free Lucky Shot is spent and the
  // diamonds are too few, or its video wants the network). The player puts the game away until the next day,
  // which the home screen begins when it is built again, and meanwhile goes elsewhere.
  constexpr int kMostSteps = 12;
  constexpr double kDay = 86'400;
  const WayIn* way = &first;
  for (int step = 0; step < kMostSteps; ++step) {
    if (!driver_.IsRunning() || driver_.SceneName() != scene::kHome) return;
    const std::vector<ReachableControl> controls = driver_.Controls();
    way = &Attention::WayOnOffer(*way, [&controls](std::string_view name) {
      return std::ranges::find(controls, name, &ReachableControl::name) != controls.end();
    });
    // Kept, for a way that passes through a scene on the way.
    if (!way->scene.empty()) way_ = way;
    if (StepTowards(*way, controls) && way->scene.empty()) return;
  }
  if (way->scene.empty()) return;
  Remember(fmt::format("  {} is shut until tomorrow", way->scene));
  attention_.Shut(way->scene);
  way_ = nullptr;
  PutAway(kDay);
}

bool Monkey::StepTowards(const WayIn& way, const std::vector<ReachableControl>& controls) {
  constexpr double kWatchSeconds = 5;
  const auto find = [&controls](std::string_view name) {
    return std::ranges::find(controls, name, &ReachableControl::name);
  };
  if (find(kWatchAd) != controls.end()) {
    // Watched to its reward, and closed if it lingers after that.
    Remember("  watching the ad");
    driver_.Wait(kWatchSeconds);
    if (driver_.CanTap(kWatchAd)) driver_.Tap(kWatchAd);
    return false;
  }
  for (auto tap = way.taps.rbegin(); tap != way.taps.rend(); ++tap) {
    if (const auto control = find(*tap); control != controls.end()) {
      TapAndLook(*control);
      return std::all_of(way.taps.rbegin(), tap, [](std::string_view later) { return later.empty(); });
    }
  }
  // Something covers the way: a page, a popup, or the way is still coming in, as a chest's popup after a tap
  // on the chest.
  if (const auto tab = find("HomeTab"); tab != controls.end() && Chance(0.5)) {
    TapAndLook(*tab);
  } else if (const ReachableControl* control = HomewardControl(controls); control != nullptr && Chance(0.5)) {
    TapAndLook(*control);
  } else {
    driver_.Wait(Uniform(0, 1));
  }
  return false;
}

void Monkey::StepOut() {
  const std::vector<ReachableControl> controls = driver_.Controls();
  if (const ReachableControl* control = HomewardControl(controls)) return TapAndLook(*control);
  Remember("  back");
  driver_.Back();
  // Some screens, as the search for an opponent, cannot be left and go on by themselves.
  driver_.Wait(Uniform(0, kLongestLook));
}

void Monkey::TapAndLook(const ReachableControl& control) {
  TapOn(control);
  driver_.Wait(Uniform(0, kLongestLook));
}

void Monkey::TapOn(const ReachableControl& control) {
  Remember("  on " + control.name);
  for (const auto& [name, milestone] : kMilestones) {
    if (control.name == name) ++report_.milestones[std::string(milestone)];
  }
  driver_.TapAt(control.position);
}

std::optional<std::string> Monkey::Check() {
  if (lost_) return std::exchange(lost_, std::nullopt);
  if (!driver_.IsRunning()) {
    ++report_.quits;
    return std::nullopt;
  }
  if (wallet::Coins() < 0 || wallet::Diamonds() < 0)
    return fmt::format("the wallet holds {} coins and {} diamonds", wallet::Coins(), wallet::Diamonds());
  if (driver_.SceneName().empty()) return "no scene is loaded";
  return CheckWaits();
}

std::optional<std::string> Monkey::CheckWaits() {
  const std::array<std::tuple<std::string_view, int, int>, 3> waits{
      {{"the free coins' gift", kGiftWait.SecondsLeft(), kGiftWait.seconds},
       {"the free coins' ladder", kLadderWait.SecondsLeft(), kLadderWait.seconds},
       {"the free diamond's rest", free_diamond::SecondsOfRest(), free_diamond::kRestSeconds}}};
  for (const auto& [wait, left, length] : waits) {
    if (left < 0 || left > length)
      return fmt::format("{} has {} s left of a wait of {} s", wait, left, length);
  }
  for (int slot = 0; slot < kChestSlotCount; ++slot) {
    if (chest_slots::StateOf(slot) == SlotState::kEmpty) continue;
    const ChestType kind = chest_slots::ChestIn(slot).kind;
    const int left = chest_slots::SecondsLeft(slot);
    if (left < 0 || left > GetTime(kind))
      return fmt::format("the chest in slot {} has {} s left of a wait of {} s", slot, left, GetTime(kind));
    const int price = chest_slots::OpenNowPrice(slot);
    if (price > chest_slots::GetTimeDiamondValue(kind))
      return fmt::format("the chest in slot {} costs {} diamonds to open now, more than its whole wait's {}",
                         slot, price, chest_slots::GetTimeDiamondValue(kind));
  }
  return std::nullopt;
}

std::optional<int> Monkey::FindWayHome() {
  constexpr int kMostSteps = 15;
  constexpr double kSettleSeconds = 1.5;
  Remember("  looking for the way home");
  if (driver_.IsRunning()) driver_.Resume();
  for (int step = 0; step <= kMostSteps; ++step) {
    // Leaving the home screen by its back key, and confirming, quits: home was reached.
    if (!driver_.IsRunning()) return step;
    if (driver_.SceneName() == scene::kHome) return step;
    const std::vector<ReachableControl> controls = driver_.Controls();
    if (const ReachableControl* control = HomewardControl(controls)) {
      Remember("  tap " + control->name);
      driver_.TapAt(control->position);
    } else {
      Remember("  back, with none of " + Names(controls));
      driver_.Back();
    }
    driver_.Wait(kSettleSeconds);
  }
  return std::nullopt;
}

void Monkey::Remember(std::string what) {
  if (trail_.size() == kTrailLength) trail_.erase(trail_.begin());
  trail_.push_back(std::move(what));
}

Vec2 Monkey::AnyPoint() {
  const Vec2 screen = driver_.options().screen;
  return {static_cast<float>(Uniform(0, screen.x)), static_cast<float>(Uniform(0, screen.y))};
}

void Monkey::TapControl() {
  constexpr double kLeaningTowardsPlay = 0.3;
  std::vector<ReachableControl> controls = driver_.Controls();
  if (controls.empty()) return TapPoint();
  // Players mostly come to play, and a match is where most can go wrong: lean towards the ways in.
  std::vector<ReachableControl> inviting;
  std::ranges::copy_if(controls, std::back_inserter(inviting), [](const ReachableControl& control) {
    return std::ranges::any_of(kInviting, [&](std::string_view way) { return control.name == way; });
  });
  if (!inviting.empty() && Chance(kLeaningTowardsPlay)) controls = std::move(inviting);
  TapOn(controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)]);
}

void Monkey::TapPoint() {
  const Vec2 point = AnyPoint();
  Remember(fmt::format("  at {:.0f} {:.0f}", point.x, point.y));
  driver_.TapAt(point);
}

void Monkey::DoubleTap() {
  const std::vector<ReachableControl> controls = driver_.Controls();
  const Vec2 point =
      controls.empty() || Chance(0.3)
          ? AnyPoint()
          : controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)].position;
  Remember(fmt::format("  at {:.0f} {:.0f}", point.x, point.y));
  driver_.TapAt(point);
  driver_.TapAt(point);
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  Remember(fmt::format("  {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  driver_.Drag(from, to, Uniform(0, 0.8), Chance(0.3) ? Uniform(0, 2) : 0);
}

void Monkey::PullStriker() {
  constexpr double kLongestPull = 500;  // pixels
  constexpr double kGentlePull = 150;
  constexpr double kAiming = 0.5;
  constexpr double kAimingAtThePrize = 0.8;
  constexpr double kAimOff = 0.1;  // radians either way
  constexpr double kCarefulAimOff = 0.03;
  if (!Striker::Instance || !Camera::Main || !Striker::Instance->node().IsShown()) return DragAnywhere();
  ++report_.milestones[fmt::format("{}{}", kPulledIn, driver_.SceneName())];
  const Vec2 from = Camera::Main->WorldToScreen(Striker::Instance->position());
  // In the Lucky Shot a player sends the queen to the target, gently and with care, most of the time.
  // Elsewhere the pull is aimed at a piece now and then, a little off; else mostly back, away from the far
  // side, or any way at all.
  const bool for_the_prize = driver_.SceneName() == scene::kLuckyShot && Chance(kAimingAtThePrize);
  const std::optional<Vec2> aim = for_the_prize ? PrizeAim() : Chance(kAiming) ? AnyPiece() : std::nullopt;
  const double off = for_the_prize ? kCarefulAimOff : kAimOff;
  const double angle = aim           ? std::atan2(from.y - aim->y, from.x - aim->x) + Uniform(-off, off)
                       : Chance(0.8) ? Uniform(0.2, 2.9)
                                     : Uniform(-3.2, 3.2);
  const double length = Uniform(0, for_the_prize ? kGentlePull : kLongestPull);
  const Vec2 to =
      from + Vec2{static_cast<float>(std::cos(angle) * length), static_cast<float>(std::sin(angle) * length)};
  Remember(fmt::format("  {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  driver_.Drag(from, to, Uniform(0.05, 0.6), Chance(0.2) ? Uniform(0, 3) : 0);
  driver_.Wait(Uniform(0, kLongestSettle));  // for the pieces to settle, or not
}

bool Monkey::PlayToWin() {
  // Against the computer a player mostly takes its turn and plays the shot that it sees, for the win and the
  // chest that comes with it; the rest of the time it does as anyone would.
  constexpr double kPlayingWell = 0.7;
  const bool my_turn =
      IsPlayingTheComputer() && Match().pIsYourTurn() && Match().pCanInteractToGame() && Match().IsAiming();
  if (!my_turn || !Chance(kPlayingWell)) return false;
  Remember("the best shot in sight");
  const std::string board = driver_.SceneName();
  if (player_.TakeTurn()) ++report_.milestones[fmt::format("{}{}", kPulledIn, board)];
  driver_.Wait(Uniform(0, kLongestSettle));
  return true;
}

bool Monkey::IsPlayingTheComputer() {
  // The controller keeps the last match's mode, and that match is not over when it was left: the board shown
  // is what tells.
  const Handle<GameManager>& match = GameManager::Instance;
  return match && match->IsAgainstComputer() && !match->mIsGameOver &&
         std::ranges::find(kMatchBoards, driver_.SceneName()) != std::end(kMatchBoards);
}

void Monkey::CountWins() {
  const int wins = PlayerDataManager::pPlayerData().GameStats.TotalGameWon;
  if (wins_ && wins > *wins_) report_.milestones["match won"] += wins - *wins_;
  wins_ = wins;
}

std::optional<Vec2> Monkey::PrizeAim() {
  const Handle<MiniGameTutorialUIHandler>& panel = MiniGameTutorialUIHandler::Instance;
  if (!panel || !BoardGeometry::Instance || !Striker::Instance) return std::nullopt;
  const auto queens = BoardGeometry::Instance->GetPucks(CarromMenType::QUEEN);
  if (queens.empty() || !queens.front() || queens.front()->pIsPotted) return std::nullopt;
  const CarromMen& queen = *queens.front();
  // The middle of the surface lies halfway between opposite pockets.
  const auto& pockets = BoardGeometry::Instance->_Pockets;
  const Vec2 middle = (pockets[0]->position() + pockets[2]->position()) / 2;
  const Vec2 target =
      middle + lucky_shot::TargetCentre(pockets.at(panel->layout().circleNo)->position() - middle);
  const Vec2 run = target - queen.position();
  // Where the striker meets her to send her along the run.
  const Vec2 ghost = queen.position() - Normalized(run) * (queen.radius() + Striker::Instance->radius());
  return Camera::Main->WorldToScreen(ghost);
}

std::optional<Vec2> Monkey::AnyPiece() {
  if (!BoardGeometry::Instance) return std::nullopt;
  std::vector<Vec2> on_board;
  for (const Handle<CarromMen>& piece : BoardGeometry::Instance->pieces()) {
    if (piece && !piece->pIsPotted) on_board.push_back(Camera::Main->WorldToScreen(piece->position()));
  }
  if (on_board.empty()) return std::nullopt;
  return on_board[std::uniform_int_distribution<std::size_t>(0, on_board.size() - 1)(random_)];
}

void Monkey::WaitAWhile() {
  constexpr double kLongWait = 90;
  const double seconds = Chance(0.05) ? Uniform(10, kLongWait) : Uniform(0, 4);
  Remember(fmt::format("  {:.1f} s", seconds));
  driver_.Wait(seconds);
}

void Monkey::JumpClock() {
  constexpr double kDay = 86'400;
  constexpr double kYear = 365 * kDay;
  const double sizes[] = {60, 3600, kDay, 8 * kDay, kYear};
  const double seconds = sizes[std::uniform_int_distribution(0, 4)(random_)] * Uniform(-1, 1);
  Remember(fmt::format("  {:.0f} s", seconds));
  driver_.MoveClock(seconds);
  driver_.Frame();
}

void Monkey::Nap() { PutAway(Chance(0.5) ? Uniform(0, 60) : Uniform(0, 40'000)); }

void Monkey::PutAway(double seconds) {
  Remember(fmt::format("  {:.0f} s", seconds));
  driver_.Pause();
  driver_.MoveClock(seconds);
  driver_.Frame();
  driver_.Resume();
  driver_.Frame();
}

void Monkey::Restart() {
  Remember("restart");
  attention_.OpenAll();
  driver_.Restart();
  driver_.SetNetwork(online_);
}

int Monkey::UncollectedPrize() {
  const Handle<MiniGameTutorialUIHandler>& lucky_shot = MiniGameTutorialUIHandler::Instance;
  return lucky_shot ? lucky_shot->uncollected_prize() : 0;
}

void Monkey::ComeBack() {
  // What was won and is still on its way, in a flight or behind a Collect button, is in the wallet
  // afterwards. The prize may itself be among the owed coins, so the larger of the two is the least that must
  // arrive.
  const double least = wallet::Coins() + std::max(keys::OwedCoins.Get(), UncollectedPrize());
  if (UncollectedPrize() > 0) ++report_.milestones["restart before collect"];
  Restart();
  if (wallet::Coins() < least) {
    lost_ = fmt::format("a restart left {} coins where at least {} were won", wallet::Coins(), least);
  }
}

void Monkey::TypeSomething() {
  const std::string_view texts[] = {"Asha", "", "Zoë 😀", "a very long name that goes on and on and on",
                                    "\"';--"};
  const std::string_view text = texts[std::uniform_int_distribution(0, 4)(random_)];
  Remember(fmt::format("  \"{}\"", text));
  driver_.Type(std::string(text));
}

}  // namespace carrom
