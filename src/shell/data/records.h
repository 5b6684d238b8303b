// The player's record and the device's. Their fields, in this order, are the two save files.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace carrom {

/// The most characters in a player's name.
inline constexpr std::size_t kLongestName = 16;
/// The days of the daily reward's ladder.
inline constexpr int kDailyRewardDays = 7;
/// What a new player is given.
inline constexpr int kFirstCoins = 5000;
inline constexpr int kFirstDiamonds = 5;
/// The most that the wallet holds: far below where a `double` stops counting in ones.
inline constexpr double kMostCoins = 1e15;
/// The most of a level or a count of games that a record keeps. Play never counts this far, so what is stored
/// can always be added to.
inline constexpr int kMostCount = 2'000'000'000;
/// The most experience that a record keeps, in levels.
inline constexpr float kMostExperience = 1e6;

struct Identity {
  std::string Name;
  std::string Id;

  bool operator==(const Identity&) const = default;
};

/// The wallet. Change it through "shell/data/wallet.h".
struct Currency {
  std::string Name;
  int Id = 0;
  double Value = 0;  ///< Coins.
  int DiamondValue = 0;

  bool operator==(const Currency&) const = default;
};

/// Of matches against the computer.
struct Statistics {
  int TotalGamePlayed = 0;
  int TotalGameWon = 0;
  std::int64_t TotalWinningAmount = 0;
  int CurrentWinStreak = 0;
  int BestWinStreak = 0;
  int HighestCoinLevel = 0;           ///< The most coins seen in the wallet; the leaderboard's score.
  std::array<bool, 5> RecentGames{};  ///< Newest first; true is a win.

  bool operator==(const Statistics&) const = default;
  int TotalGameLost() const;
  /// In whole percent, rounded down.
  int WinRate() const;
};

struct PlayerData {
  Identity Info;
  int Level = 1;
  float XP = 0;  ///< In levels; 1 or more until the level-up is collected.
  carrom::Currency Currency;
  Statistics GameStats;
  int ControlType = 0;
  std::int64_t DailyRewardLastTime = 0;  ///< In local ticks (see "shell/data/ticks.h").
  int DailyRewardCycleCount = 0;         ///< The day of the ladder, from 0.
  bool FirsttimerewardNotOpen = true;    ///< The daily reward's clock has not been started.

  bool operator==(const PlayerData&) const = default;
};

/// The settings.
struct DeviceData {
  std::string _LoginType;
  bool _IsMusicOn = true;
  bool _IsSfxOn = true;
  bool _ISVibrationOn = true;
  bool _ISNotificationOn = true;
  bool _IsIgnoreChatMessage = false;
  bool _IsTutorialPlayed = false;

  bool operator==(const DeviceData&) const = default;
};

/// `coins` without its fraction, as far as 32 bits go.
int WholeCoins(double coins);
/// Adds one to a level or a count of games, which then stays at `kMostCount`.
void CountOneMore(int& count);
/// Adds `levels` of experience, or takes them away when negative, within what a record keeps.
void GainLevels(PlayerData& player, float levels);

}  // namespace carrom
