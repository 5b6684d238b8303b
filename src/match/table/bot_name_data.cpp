/*
 * Loads the computer opponent's personas and the two pass-and-play faces, and picks a persona at
 * random on request. An empty list is ruled out on loading, because GetRandomData needs at least
 * one entry to fall back on.
 */
#include "match/table/bot_name_data.h"

#include "engine/storage/json.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

Picture ReadAvatar(const Json& json) { return LoadPicture("Avatars/", json.Int(0, kAvatarCount - 1)); }

}  // namespace

BotNameData::BotNameData() {
  const Json data = LoadData("BotNameData");
  SelectedPlayer1Icon = ReadAvatar(data["player_1_avatar"]);
  SelectedOpponentPlaywithfirenIcon = ReadAvatar(data["player_2_avatar"]);
  for (const Json& persona : data["personas"].Items()) {
    _BotsData.push_back({persona["name"].Text(), ReadAvatar(persona["avatar"])});
  }
  data["personas"].Require(!_BotsData.empty(), "must not be empty");
}

// The reference points into _BotsData, so it holds only while that list is unchanged.
const BotData& BotNameData::GetRandomData(Picture players_face) const {
  std::vector<const BotData*> others;
  for (const BotData& persona : _BotsData) {
    if (persona._Icon != players_face) others.push_back(&persona);
  }
  // Should every persona wear that face, one of them must do.
  return others.empty() ? Random().Pick(_BotsData) : *Random().Pick(others);
}

}  // namespace carrom
