#include "shell/data/record_format.h"

#include <cmath>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "shell/data/salvaged_json.h"
#include "shell/data/ticks.h"

namespace carrom {
namespace {

using Json = nlohmann::ordered_json;

// Each record's members, listed once for writing and reading. A number may name its least and greatest
// possible value.

void Members(Identity& record, auto&& member) {
  member("Name", record.Name);
  member("Id", record.Id);
}

void Members(Currency& record, auto&& member) {
  member("Name", record.Name);
  member("Id", record.Id);
  member("Value", record.Value, 0, kMostCoins);
  member("DiamondValue", record.DiamondValue, 0);
}

void Members(Statistics& record, auto&& member) {
  member("TotalGamePlayed", record.TotalGamePlayed, 0, kMostCount);
  member("TotalGameWon", record.TotalGameWon, 0, kMostCount);
  member("TotalWinningAmount", record.TotalWinningAmount, 0);
  member("CurrentWinStreak", record.CurrentWinStreak, 0);
  member("BestWinStreak", record.BestWinStreak, 0);
  member("HighestCoinLevel", record.HighestCoinLevel, 0);
  member("RecentGames", record.RecentGames);
}

void Members(PlayerData& record, auto&& member) {
  member("Info", record.Info);
  member("Level", record.Level, 1, kMostCount);
  member("XP", record.XP, 0, kMostExperience);
  member("Currency", record.Currency);
  member("GameStats", record.GameStats);
  member("ControlType", record.ControlType);
  member("DailyRewardLastTime", record.DailyRewardLastTime, 0, kLastTick);
  member("DailyRewardCycleCount", record.DailyRewardCycleCount, 0, kDailyRewardDays - 1);
  member("FirsttimerewardNotOpen", record.FirsttimerewardNotOpen);
}

void Members(DeviceData& record, auto&& member) {
  member("_LoginType", record._LoginType);
  member("_IsMusicOn", record._IsMusicOn);
  member("_IsSfxOn", record._IsSfxOn);
  member("_ISVibrationOn", record._ISVibrationOn);
  member("_ISNotificationOn", record._ISNotificationOn);
  member("_IsIgnoreChatMessage", record._IsIgnoreChatMessage);
  member("_IsTutorialPlayed", record._IsTutorialPlayed);
}

template <class T>
concept Record = requires(T& record) {
  Members(record, nullptr);
};

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// `value` within its least and greatest possible value, which is what the reader takes: held at the nearer
/// one, and at the least when it is no number.
template <Number T>
T Held(T value, double least = std::numeric_limits<T>::lowest(),
       double most = static_cast<double>(std::numeric_limits<T>::max())) {
  if (std::isnan(static_cast<double>(value)) || static_cast<double>(value) < least)
    return static_cast<T>(least);
  if (static_cast<double>(value) > most) return static_cast<T>(most);
  return value;
}

template <class T>
Json Write(T value, auto... limits) {
  if constexpr (Record<T>) {
    Json object;
    Members(value, [&object](const char* name, const auto& field, auto... its) {
      object[name] = Write(field, its...);
    });
    return object;
  } else if constexpr (Number<T>) {
    return Held(value, limits...);
  } else {
    return value;
  }
}

// Each `Read` of a single value returns whether `json` is a possible value of its field, and leaves the field
// alone when it is not.

bool Read(const Json& json, bool& field) {
  if (json.is_boolean()) field = json;
  return json.is_boolean();
}

bool Read(const Json& json, std::string& field) {
  if (json.is_string()) field = json;
  return json.is_string() || json.is_null();
}

template <Number T>
bool Read(const Json& json, T& field, double least = std::numeric_limits<T>::lowest(),
          double most = static_cast<double>(std::numeric_limits<T>::max())) {
  if (std::integral<T> ? !json.is_number_integer() : !json.is_number()) return false;
  if (json.get<double>() < least || json.get<double>() > most) return false;
  field = json;
  return true;
}

template <class T, std::size_t kCount>
bool Read(const Json& json, std::array<T, kCount>& field) {
  if (!json.is_array() || json.size() != kCount) return false;
  std::array<T, kCount> read = field;
  for (std::size_t i = 0; i < kCount; ++i) {
    if (!Read(json[i], read[i])) return false;
  }
  field = read;
  return true;
}

/// What the reading of a record made of its members.
struct Tally {
  int taken = 0;
  int dropped = 0;  ///< Unknown, mistyped or out of range; or, for a record, not an object.
};

/// Takes every member of `json` that is a possible value of its field; the others leave their fields alone.
template <Record T>
void Read(const Json& json, T& record, Tally& tally) {
  std::size_t known = 0;
  Members(record, [&](const char* name, auto& field, auto... limits) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    ++known;
    if constexpr (Record<std::remove_cvref_t<decltype(field)>>) {
      if (found->is_object()) return Read(*found, field, tally);
    } else if (Read(*found, field, limits...)) {
      ++tally.taken;
      return;
    }
    ++tally.dropped;
  });
  tally.dropped += static_cast<int>(json.size() - known);
}

/// Reads into a record of defaults what can be read of the text, however it is broken; nothing at all is
/// taken from text that begins no object or that holds none of the record's members.
template <Record T>
engine::Store::Reading Parse(std::string_view text, T& record, const std::function<void(T&, Tally&)>& mend) {
  const std::optional<SalvagedObject> salvaged = SalvageObject(text);
  if (!salvaged) return engine::Store::Reading::kNone;
  T parsed;
  Tally tally;
  Read(salvaged->members, parsed, tally);
  if (tally.taken == 0) return engine::Store::Reading::kNone;
  if (!salvaged->whole) ++tally.dropped;
  if (mend) mend(parsed, tally);
  record = std::move(parsed);
  return tally.dropped == 0 ? engine::Store::Reading::kWhole : engine::Store::Reading::kPart;
}

std::string Compact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ToJson(const PlayerData& record) { return Compact(Write(record)); }

std::string ToJson(const DeviceData& record) { return Compact(Write(record)); }

engine::Store::Reading FromJson(std::string_view text, PlayerData& record) {
  return Parse<PlayerData>(text, record, [](PlayerData& read, Tally& tally) {
    // A name that this game did not write is made one that it could have, which is better than none.
    std::string& name = read.Info.Name;
    if (std::string clean = engine::CleanText(name, kLongestName); clean != name) {
      name = std::move(clean);
      ++tally.dropped;
    }
  });
}

engine::Store::Reading FromJson(std::string_view text, DeviceData& record) {
  return Parse<DeviceData>(text, record, nullptr);
}

}  // namespace carrom
