#include "monkey/attention.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "shell/scene_names.h"

namespace carrom {
namespace {

constexpr std::string_view kScenes[] = {scene::kHome,       scene::kMatchMaking, scene::kDiscPool,
                                        scene::kCarromGame, scene::kFreeStyle,   scene::kTutorial,
                                        scene::kLuckyShot};

/// A match against the computer passes through the search for an opponent; pass-and-play starts at once. The
/// Lucky Shot's entry is free once a day, for a video, and else costs diamonds: its popup offers one or the
/// other.
constexpr WayIn kWaysIn[] = {
    {scene::kMatchMaking, {"DiscPool", "Play"}, ""},
    {scene::kMatchMaking, {"CarromGame", "Play"}, ""},
    {scene::kMatchMaking, {"FreeStyle", "Play"}, ""},
    {scene::kDiscPool, {"DiscPool", "Play"}, scene::kMatchMaking},
    {scene::kDiscPool, {"PassAndPlay", "PassDiscPool"}, ""},
    {scene::kCarromGame, {"CarromGame", "Play"}, scene::kMatchMaking},
    {scene::kCarromGame, {"PassAndPlay", "PassCarromGame"}, ""},
    {scene::kFreeStyle, {"FreeStyle", "Play"}, scene::kMatchMaking},
    {scene::kFreeStyle, {"PassAndPlay", "PassFreeStyle"}, ""},
    {scene::kTutorial, {"Settings", "Help"}, ""},
    {scene::kLuckyShot, {"LuckyShot", "LuckyFree"}, ""},
    {scene::kLuckyShot, {"LuckyShot", "LuckyPaid"}, ""},
};

/// The wheel, spun for a free spin or else for a video, and a chest that is ready, can be opened now for
/// diamonds or begin to unlock.
constexpr WayIn kTreats[] = {
    {"", {"PrizeWheel", "Spin"}, ""},
    {"", {"PrizeWheel", "SpinByVideo"}, ""},
    {"", {"Chest0Ready", ""}, ""},
    {"", {"Chest1Ready", ""}, ""},
    {"", {"Chest2Ready", ""}, ""},
    {"", {"Chest3Ready", ""}, ""},
    {"", {"Chest0Locked", "ChestStart"}, ""},
    {"", {"Chest1Locked", "ChestStart"}, ""},
    {"", {"Chest2Locked", "ChestStart"}, ""},
    {"", {"Chest3Locked", "ChestStart"}, ""},
    {"", {"Chest0Locked", "ChestOpenNow"}, ""},
    {"", {"Chest1Locked", "ChestOpenNow"}, ""},
    {"", {"Chest2Locked", "ChestOpenNow"}, ""},
    {"", {"Chest3Locked", "ChestOpenNow"}, ""},
    {"", {"Chest0Unlocking", "ChestOpenNow"}, ""},
    {"", {"Chest1Unlocking", "ChestOpenNow"}, ""},
    {"", {"Chest2Unlocking", "ChestOpenNow"}, ""},
    {"", {"Chest3Unlocking", "ChestOpenNow"}, ""},
};

}  // namespace

Attention::Attention() {
  for (const std::string_view scene : kScenes) actions_[std::string(scene)] = 0;
}

std::uint64_t Attention::Total() const {
  return std::accumulate(actions_.begin(), actions_.end(), std::uint64_t{0},
                         [](std::uint64_t sum, const auto& scene) { return sum + scene.second; });
}

std::string_view Attention::Fewest(bool open_only) const {
  // The first of the scenes is home, which is never shut: it has no way in.
  std::string_view fewest = kScenes[0];
  for (const std::string_view scene : kScenes) {
    if (open_only && shut_.contains(scene)) continue;
    if (actions_.at(std::string(scene)) < actions_.at(std::string(fewest))) fewest = scene;
  }
  return fewest;
}

std::pair<std::string, double> Attention::Least() const {
  const std::string least(Fewest(false));
  const std::uint64_t all = Total();
  const std::uint64_t fewest = actions_.at(least);
  return {least, all == 0 ? 0 : 100.0 * static_cast<double>(fewest) / static_cast<double>(all)};
}

std::optional<std::string> Attention::Behind(const std::string& here) const {
  // Some lingering is natural: a scene is left for another only when it is well ahead of it.
  constexpr std::uint64_t kSlack = 20;
  constexpr std::uint64_t kSlackPerActions = 40;
  const std::string least(Fewest(true));
  const auto count = [this](const std::string& scene) {
    const auto found = actions_.find(scene);
    return found == actions_.end() ? std::uint64_t{0} : found->second;
  };
  if (least == here || count(here) <= count(least) + kSlack + Total() / kSlackPerActions) return std::nullopt;
  return least;
}

const WayIn* Attention::AnyTreat(const std::function<bool(std::string_view control)>& on_offer,
                                 std::mt19937_64& random) {
  std::vector<const WayIn*> offered;
  for (const WayIn& treat : kTreats) {
    if (on_offer(treat.taps.front())) offered.push_back(&treat);
  }
  if (offered.empty()) return nullptr;
  return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random)];
}

const WayIn& Attention::WayOnOffer(const WayIn& way,
                                   const std::function<bool(std::string_view control)>& on_offer) {
  const auto shows = [&on_offer](const WayIn& some) {
    return std::ranges::any_of(some.taps,
                               [&](std::string_view tap) { return !tap.empty() && on_offer(tap); });
  };
  if (shows(way)) return way;
  // A treat is known by the control that its way starts from.
  const std::span<const WayIn> ways = way.scene.empty() ? std::span<const WayIn>(kTreats) : kWaysIn;
  const auto other = std::ranges::find_if(ways, [&](const WayIn& some) {
    return some.scene == way.scene && (!way.scene.empty() || some.taps.front() == way.taps.front()) &&
           shows(some);
  });
  return other == ways.end() ? way : *other;
}

const WayIn& Attention::AnyWayInto(std::string_view scene, std::mt19937_64& random) {
  std::vector<const WayIn*> ways;
  for (const WayIn& way : kWaysIn) {
    if (way.scene == scene) ways.push_back(&way);
  }
  return *ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(random)];
}

}  // namespace carrom
