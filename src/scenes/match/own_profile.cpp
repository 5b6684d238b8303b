#include "scenes/match/own_profile.h"

#include "shell/screens/player_stats.h"

namespace carrom {

void BuildOwnProfile(Node& parent, Button& avatar) {
  const kit::ProfileCardView card = kit::ProfileCard(parent, "OwnProfile", "Your Profile");
  avatar.OnClick(card.popup->node().Add<PlayingUIPlayerStats>(card), &PlayingUIPlayerStats::Show);
}

}  // namespace carrom
