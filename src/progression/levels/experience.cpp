/*
 * Adds experience to the player's record, either a given amount or the one the level data holds
 * for an event.
 */
#include "progression/levels/experience.h"

#include "match/controller/game_manager.h"
#include "shell/data/player_data_manager.h"

namespace carrom {

void GainExperience(float levels) { GainLevels(PlayerDataManager::pPlayerData(), levels); }

void GainExperience(float LevelAllData::*event) { GainExperience(Match().LevelShowData.LevelDataobj.*event); }

}  // namespace carrom
