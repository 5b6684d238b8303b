/*
 * Creates the player's records, the sounds and the match objects, then the services and the
 * overlays. The order of the calls is part of the contract, so a new object has to be put in after
 * those it relies on.
 */
#include "scenes/start_up.h"

#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "progression/default_player_prefs.h"
#include "scenes/overlays.h"
#include "scenes/services.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/persistent_root.h"
#include "shell/data/player_data_manager.h"

namespace carrom {

void BuildStartUpObjects(Node& kept) {
  Node& records = kept.AddChild("Records");
  records.Add<PlayerDataManager>();
  records.Add<DefaultPlayerPrefs>();
  records.Add<PersistentRoot>();
  // `AudioManager` puts all its sources on its own node, which is therefore shared with nothing
  // else.
  kept.AddChild("Sounds").Add<AudioManager>();
  Node& match = kept.AddChild("Match");
  match.Add<GameManager>();
  match.Add<LobbyDataHandler>();
  BuildServices(kept);
  BuildGenericPopup(kept);
  BuildLoadingScreen(kept);
}

}  // namespace carrom
