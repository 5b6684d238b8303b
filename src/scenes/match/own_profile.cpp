#include "scenes/match/own_profile.h"

#include "shell/screens/player_stats.h"

namespace carrom {

void BuildOwnProfile(Node& canvas, Button& avatar) {
  const kit::ProfileCardView card = kit::ProfileCard(canvas, "OwnProfile", "Your Profile");
  avatar.OnClick(card.popup->node().Add<PlayingUIPlayerStats>(card), &PlayingUIPlayerStats::Show);
}

}  // namespace carrom
