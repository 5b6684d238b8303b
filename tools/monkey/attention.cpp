#include "monkey/attention.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "shell/scene_names.h"

namespace carrom {
namespace {

constexpr std::string_view kScenes[] = {scene::kHome,       scene::kMatchMaking, scene::kDiscPool,
                                        scene::kCarromGame, scene::kFreeStyle,   scene::kTutorial,
                                        scene::kLuckyShot};

/// A match against the computer passes through the search for an opponent; pass-and-play starts at once. The
/// Lucky Shot's entry is free once a day and else costs diamonds: its popup offers one or the other.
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

/// The wheel, and a chest that is ready, can be opened now for diamonds or begin to unlock.
constexpr WayIn kTreats[] = {
    {"", {"PrizeWheel", "Spin"}, ""},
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

std::pair<std::string, double> Attention::Least() const {
  const auto least = std::ranges::min_element(
      kScenes, {}, [this](std::string_view scene) { return actions_.at(std::string(scene)); });
  const std::uint64_t all = Total();
  const std::uint64_t fewest = actions_.at(std::string(*least));
  return {std::string(*least), all == 0 ? 0 : 100.0 * static_cast<double>(fewest) / static_cast<double>(all)};
}

std::optional<std::string> Attention::Behind(const std::string& here) const {
  // Some lingering is natural: a scene is left for another only when it is well ahead of it.
  constexpr std::uint64_t kSlack = 20;
  constexpr std::uint64_t kSlackPerActions = 40;
  const std::string least = Least().first;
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

const WayIn& Attention::AnyWayInto(std::string_view scene, std::mt19937_64& random) {
  std::vector<const WayIn*> ways;
  for (const WayIn& way : kWaysIn) {
    if (way.scene == scene) ways.push_back(&way);
  }
  return *ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(random)];
}

}  // namespace carrom
