// The names of the files in a data folder, as the tests that damage them write them, and what they count in
// them.
#pragma once

#include <algorithm>

#include "engine/storage/store.h"

namespace carrom {

inline constexpr char kPlayerFile[] = "DeviceData1.pd";
inline constexpr char kDeviceFile[] = "DeviceData.pd";
inline constexpr char kDatabase[] = "prefs.db";

/// How many things the store's rows mark bought.
inline int Purchases(const engine::Store::Values& values) {
  return static_cast<int>(std::ranges::count_if(values, [](const auto& row) {
    return row.first.ends_with("Purchase") && row.second == engine::Store::Value{std::int64_t{10}};
  }));
}

}  // namespace carrom
