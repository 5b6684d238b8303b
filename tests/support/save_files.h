// The names of the files in a data folder, as the tests that damage them write them.
#pragma once

namespace carrom {

inline constexpr char kPlayerFile[] = "DeviceData1.pd";
inline constexpr char kDeviceFile[] = "DeviceData.pd";
inline constexpr char kDatabase[] = "prefs.db";

}  // namespace carrom
