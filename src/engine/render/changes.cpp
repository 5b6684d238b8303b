#include "engine/render/changes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// Equal items hash alike; unequal ones seldom do.
class ItemHash {
 public:
  std::uint64_t operator()(const Quad& quad) {
    Mix(std::bit_cast<std::uintptr_t>(quad.picture));
    for (const Vec2 corner : quad.corners) Mix(corner);
    Mix(quad.uv[0]);
    Mix(quad.uv[2]);
    Mix(Vec2{quad.color.r, quad.color.g});
    Mix(Vec2{quad.color.b, quad.color.a});
    Mix(static_cast<std::uint64_t>(quad.blend));
    Mix(quad.clip.min);
    Mix(quad.clip.max);
    return hash_;
  }

  std::uint64_t operator()(const TextBlock& block) {
    Mix(std::hash<std::string>()(block.text));
    Mix(block.area.min);
    Mix(block.area.max);
    Mix(block.to_screen.origin);
    Mix(block.to_screen.x_axis);
    Mix(Vec2{block.tint.a, block.style.size});
    Mix(block.clip.min);
    return hash_;
  }

 private:
  void Mix(std::uint64_t value) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    hash_ = (hash_ ^ value) * kPrime;
  }
  void Mix(Vec2 value) {
    Mix(std::uint64_t{std::bit_cast<std::uint32_t>(value.x)} << 32 | std::bit_cast<std::uint32_t>(value.y));
  }

  std::uint64_t hash_ = 0xcbf29ce484222325;
};

/// One list with the hash of each item, and where each hash comes in it.
class Indexed {
 public:
  explicit Indexed(const DrawList& list) : list_(list) {
    hashes_.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      hashes_.push_back(std::visit([](const auto& item) { return ItemHash()(item); }, list[i]));
      places_[hashes_.back()].push_back(i);
    }
  }

  std::size_t size() const { return list_.size(); }
  bool Equal(std::size_t i, const Indexed& other, std::size_t j) const {
    return hashes_[i] == other.hashes_[j] && list_[i] == other.list_[j];
  }
  /// How far from `from` the next item equal to `other`'s item `j` lies, or `kUnpaired`.
  std::size_t DistanceTo(const Indexed& other, std::size_t j, std::size_t from) const {
    const auto found = places_.find(other.hashes_[j]);
    if (found == places_.end()) return kUnpaired;
    for (auto i = std::ranges::lower_bound(found->second, from); i != found->second.end(); ++i) {
      if (Equal(*i, other, j)) return *i - from;
    }
    return kUnpaired;
  }

 private:
  const DrawList& list_;
  std::vector<std::uint64_t> hashes_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> places_;
};

/// Regions closer than this are worth drawing as one: each costs a pass over the list.
constexpr float kRegionCost = 32 * 32;
/// Past this many, joining them by pairs would take longer than it saves.
constexpr std::size_t kMostToJoin = 64;

float Growth(const Rect& a, const Rect& b) { return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b); }

/// Joins each pair that costs less apart than together, until none does.
void JoinNeighbours(std::vector<Rect>& regions) {
  for (bool joined = true; std::exchange(joined, false);) {
    for (std::size_t a = 0; a < regions.size(); ++a) {
      for (std::size_t b = a + 1; b < regions.size(); ++b) {
        if (Growth(regions[a], regions[b]) > kRegionCost) continue;
        regions[a] = Union(regions[a], regions[b]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(b));
        joined = true;
        b = a;
      }
    }
  }
}

void JoinCheapest(std::vector<Rect>& regions) {
  std::pair<std::size_t, std::size_t> cheapest{0, 1};
  for (std::size_t a = 0; a < regions.size(); ++a) {
    for (std::size_t b = a + 1; b < regions.size(); ++b) {
      if (Growth(regions[a], regions[b]) < Growth(regions[cheapest.first], regions[cheapest.second])) {
        cheapest = {a, b};
      }
    }
  }
  regions[cheapest.first] = Union(regions[cheapest.first], regions[cheapest.second]);
  regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
}

/// Around every change that is not empty.
Rect AllOf(const std::vector<Rect>& changes) {
  std::optional<Rect> all;
  for (const Rect& change : changes) {
    if (!change.IsEmpty()) all = all ? Union(*all, change) : change;
  }
  return all.value_or(Rect{});
}

}  // namespace

std::vector<std::size_t> PairItems(const DrawList& shown, const DrawList& next) {
  const Indexed before(shown);
  const Indexed after(next);
  std::vector<std::size_t> partners(next.size(), kUnpaired);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() && j < after.size()) {
    if (before.Equal(i, after, j)) {
      partners[j++] = i++;
      continue;
    }
    // Skip whichever side's run of items has no partner ahead, the shorter way; with neither, both items
    // changed.
    const std::size_t removed = before.DistanceTo(after, j, i);
    const std::size_t added = after.DistanceTo(before, i, j);
    if (removed == kUnpaired && added == kUnpaired) {
      ++i;
      ++j;
    } else if (removed <= added) {
      i += removed;
    } else {
      j += added;
    }
  }
  return partners;
}

std::vector<Rect> JoinRegions(std::vector<Rect> changes, std::size_t most) {
  std::vector<Rect> regions;
  for (const Rect& change : changes) {
    if (change.IsEmpty()) continue;
    const auto near = std::ranges::find_if(
        regions, [&](const Rect& region) { return Growth(region, change) <= kRegionCost; });
    if (near != regions.end()) {
      *near = Union(*near, change);
    } else if (regions.size() < kMostToJoin) {
      regions.push_back(change);
    } else {
      // Many scattered changes, as of sparks: looking for a neighbour for each would take time in their
      // square.
      return {AllOf(changes)};
    }
  }
  JoinNeighbours(regions);
  while (regions.size() > std::max<std::size_t>(most, 1)) JoinCheapest(regions);
  return regions;
}

}  // namespace engine
