// The names under which the scenes are loaded.
#pragma once

namespace carrom::scene {

inline constexpr char kHome[] = "UIScene";
inline constexpr char kMatchMaking[] = "MatchMakingScene";
inline constexpr char kDiscPool[] = "CarromGame";
inline constexpr char kCarromGame[] = "PlayCarromGame";
inline constexpr char kFreeStyle[] = "PlayPointGame";
inline constexpr char kTutorial[] = "TutorialScene";
inline constexpr char kLuckyShot[] = "MiniGameLuckyShoot";

}  // namespace carrom::scene
