// How the cards of a chest move. Each of these sets its starting pose and returns the motion.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace carrom::card_motion {

struct Parts {
  Node& root;
  Node& turn;  ///< Holds the next three, and narrows as the card is turned over.
  Node& face;
  Node& back;
  Node& white;  ///< Clear, but for the moment of a flash.
  Node& halo;
  Node& sparks;
};

/// Leaps from `chest` with its back up, and turns over in a flash.
Tween Reveal(const Parts& card, const Node& chest);
/// Likewise, but it trembles in its growing light before it turns.
Tween GrandReveal(const Parts& card, const Node& chest);
/// Is swept aside, and hidden.
Tween PutAway(const Parts& card);
Tween GrowInSummary(const Parts& card);
/// Swells in a flash.
Tween Celebrate(const Parts& card);
/// The `pieces` hop out of `from` one after another, and vanish into `to`.
Tween Pour(const std::vector<Handle<Node>>& pieces, Node& from, const Node& to);

}  // namespace carrom::card_motion
