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

}  // namespace carrom
