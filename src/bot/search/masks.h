// What each of the search's casts can see.
#pragma once

#include "match/match_types.h"

namespace carrom {

/// Of the four small circles, one by each pocket, that a piece's path must meet to count as going in.
inline constexpr char kBotPotTag[] = "BotPot";

inline constexpr LayerMask kPieceLayers = Layers(layer::kBlackAndQueen, layer::kWhite);

/// What the striker's cast towards a piece passes through.
inline constexpr LayerMask mIgnoreMask = Layers(layer::kStriker, layer::kBoard);
/// What the piece's own path passes through: it is stopped only by a white piece or a pocket's marker.
inline constexpr LayerMask mIgnoreMaskCarromMen = mIgnoreMask | Layers(0, layer::kBlackAndQueen);
/// What lanes meet, and what probes meet.
inline constexpr LayerMask mIgnorepot3To4layer = kPieceLayers;
inline constexpr LayerMask mIgnorepotlayer = kPieceLayers;

}  // namespace carrom
