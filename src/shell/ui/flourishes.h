// Ornament that moves: none of it takes touches or means anything. Each but the clip plays whenever it is
// shown.
#pragma once

#include "shell/prelude.h"

namespace carrom::kit {

/// Stars that light up and fade here and there in `box`.
Node& Twinkles(Node& parent, const Box& box, float per_second);
/// One burst of sparks from the middle of `box`. Hidden at first.
Node& Sparks(Node& parent, const Box& box);
/// Coins that leap from the middle of `box` and fall. Hidden at first.
Node& CoinFountain(Node& parent, const Box& box);
/// Confetti that rains down all of `parent`. Hidden at first.
Node& Confetti(Node& parent);
/// Bursts of colour, one after another, here and there in `box`. Hidden at first.
Node& Fireworks(Node& parent, const Box& box, float delay);

/// A clip in which `node` swells for half a second, in a burst of sparks.
Animator::Clip Celebration(Node& node);

/// Rattles `node` from side to side by up to `degrees`, most in the middle of the time.
Tween Shake(Node& node, float degrees, float seconds);

/// Floats up and down by `height`, once in `seconds`.
void Bob(Node& node, float height, float seconds);
/// Fades in while it glides to its place from `offset` away, after `delay` seconds.
void SlideIn(Node& node, Vec2 offset, float delay = 0);

}  // namespace carrom::kit
