// Pieces that the reward screens have in common.
#pragma once

#include "scenes/home/home_layout.h"
#include "shell/ui/popup.h"

namespace carrom {

/// A golden glow with turning rays and twinkles, to stand a prize on.
Node& Halo(Node& parent, const Box& box);

/// The picture of a heap of coins, from a handful (0) to a chestful (4).
std::string CoinHeap(int size);

/// The two ways to take a reward, side by side along the bottom of `parent`.
struct ClaimButtons {
  Button& plain;    ///< Named `name`.
  Button& doubled;  ///< Named `name` followed by "Double".
};
ClaimButtons BuildClaimButtons(Node& parent, const std::string& name, const std::string& caption);

/// Keeps a counter of the header bright over the scrim of `popup`, since a reward is about to land on it.
void Spotlight(const HeaderCounter& counter, Popup& popup);

}  // namespace carrom
