/*
 * Assembles the home scene by letting each feature build into one shared layout. The layout comes
 * first, and the game mode before the settings that take it.
 */
#include "scenes/home/home_scene.h"

#include "scenes/home/chests.h"
#include "scenes/home/equipment_page.h"
#include "scenes/home/game_modes.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/home_services.h"
#include "scenes/home/lucky_shot_entry.h"
#include "scenes/home/profile.h"
#include "scenes/home/rewards.h"
#include "scenes/home/settings.h"
#include "scenes/home/shop_page.h"

namespace carrom {

void BuildHomeScene(Stage& stage) {
  const HomeLayout home = BuildHomeLayout(stage.canvas());
  UIGameMode& mode = BuildGameModes(home);
  BuildHomeServices(home);
  BuildProfile(home);
  BuildSettings(home, mode);
  // The shop page is built first, as its result supplies the pop-ups.
  BuildEquipmentPage(home, BuildShopPage(home));
  BuildRewards(home);
  BuildChests(home);
  BuildLuckyShotEntry(home);
}

}  // namespace carrom
