// The few things in which the stages differ when they choose a pocket and a spot for a piece.
#pragma once

namespace carrom {

/// Where on the baseline to stand for a top pocket.
enum class Stand { kMiddle, kFarEnd, kWhereItWas };

struct PocketChoice {
  Stand for_outer_piece;     ///< For a piece near a top pocket and away from the middle of the board's width.
  bool crosses_from_left;    ///< Goes to the left end when a white piece turns it to the bottom right pocket.
  bool looks_beyond_pocket;  ///< Its pocket lanes do not end at the pocket's centre.
};

// One row for each stage that starts from a pocket, in the order of the ladder.
// clang-format off
inline constexpr PocketChoice kGhostBallChoice   {Stand::kMiddle,     false, false};
inline constexpr PocketChoice kQueenFirstChoice  {Stand::kMiddle,     false, false};
inline constexpr PocketChoice kOneObjectChoice   {Stand::kFarEnd,     true,  true};
inline constexpr PocketChoice kTwoObjectChoice   {Stand::kWhereItWas, false, true};
inline constexpr PocketChoice kWhiteBlockerChoice{Stand::kWhereItWas, false, true};
// clang-format on

}  // namespace carrom
