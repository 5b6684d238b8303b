/*
 * Opens the player's own profile card, with an editable name, from the avatar in the display.
 */
#include "scenes/match/own_profile.h"

#include "match/controller/game_manager.h"
#include "shell/screens/player_stats.h"

namespace carrom {

void BuildOwnProfile(const Hud& hud) {
  // Both avatars are off in pass-and-play, so there is nothing to open the card from.
  if (Match().IsPassAndPlay()) return;
  const kit::ProfileCardView card = kit::ProfileCard(hud.overlays, "OwnProfile", "Your Profile");
  // The field takes the place of the card's plain name.
  const kit::NameFieldView name =
      kit::NameField(*card.name->node().parent(), at::TopRight(-294, 50, 568, 104));
  // The view joins the card's parts with the display's own name label, which lets a new name reach
  // both places.
  const PlayingUIPlayerStats::View view{.ProfileCanvas = card.popup,
                                        ._HomeUserNameText = hud.own_name,
                                        .UserNameTxt = name.field,
                                        .okbtn = name.ok,
                                        .portrait = card.portrait,
                                        .record = card.record};
  hud.avatars[IndexOf(Turn::PLAYER_1)]->OnClick(card.popup->node().Add<PlayingUIPlayerStats>(view, card),
                                                &PlayingUIPlayerStats::Show);
}

}  // namespace carrom
