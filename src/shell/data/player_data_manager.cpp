#include "shell/data/player_data_manager.h"

#include <tuple>

#include "engine/core/utf8.h"
#include "engine/storage/store.h"
#include "shell/data/keys.h"
#include "shell/data/owed_reward.h"
#include "shell/data/record_format.h"

namespace carrom {
namespace {

constexpr char kDeviceFile[] = "DeviceData.pd";
constexpr char kPlayerFile[] = "DeviceData1.pd";

/// Fills `record` from its file, with defaults for what the file lacks or could not give; returns what the
/// file holds, or nothing when it must be written again.
template <class Record>
std::optional<Record> Load(const char* file, Record& record) {
  record = {};
  const auto read = [&record](std::string_view text) {
    record = {};
    return FromJson(text, record);
  };
  const bool whole = App::Current().store().LoadFile(file, read) == Store::Reading::kWhole;
  return whole ? std::optional(record) : std::nullopt;
}

/// What a mirror of the wallet holds, unless it is nonsense: no whole number, or one that no wallet can hold
/// (and so was never written).
std::optional<int> MirrorOf(const CountKey& key) {
  const auto stored = App::Current().store().Find<std::int64_t>(key.Name());
  if (!stored || *stored < 0 || *stored > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*stored);
}

/// Play only ever adds to the level, the experience within it and the games: `file` is of later play than
/// `known` when it is behind in none of them and ahead in one. A file put back from an older copy is not.
bool IsLaterPlay(const PlayerData& file, const PlayerData& known) {
  const auto progress = [](const PlayerData& player) {
    return std::tuple(player.Level, player.XP, player.GameStats.TotalGamePlayed,
                      player.GameStats.TotalGameWon);
  };
  const auto [level, experience, played, won] = progress(file);
  const auto [known_level, known_experience, known_played, known_won] = progress(known);
  const bool behind = std::tuple(level, experience) < std::tuple(known_level, known_experience) ||
                      played < known_played || won < known_won;
  return !behind && progress(file) != progress(known);
}

/// The store's values are of the last save of the player's file that they know of, and the file was saved
/// after it, by later play: a kill found the store older than its last commits. Then the file's name and
/// wallet are the newer. Where the file differs otherwise, the store's copies win, as they are of a piece
/// with its rows of what was bought.
bool IsFileNewerThanMirror(const PlayerData& file) {
  const Store& store = App::Current().store();
  const std::optional<std::string> written = store.LastWritten(kPlayerFile);
  PlayerData known;
  if (!store.IsNewerThanValues(kPlayerFile) || !written ||
      FromJson(*written, known) != Store::Reading::kWhole || !IsLaterPlay(file, known))
    return false;
  return MirrorOf(keys::DefaultCoinValue) == WholeCoins(known.Currency.Value) &&
         MirrorOf(keys::DefaultDiamondValue) == known.Currency.DiamondValue;
}

/// The mirror wins over the file, unless it holds nonsense or has run out of bits.
void ApplyMirror(PlayerData& player) {
  if (const std::string name = keys::FirstGuestLoginName.Get(); !name.empty()) {
    player.Info.Name = CleanText(name, kLongestName);
  }
  Currency& wallet = player.Currency;
  if (const auto coins = MirrorOf(keys::DefaultCoinValue)) {
    const bool file_holds_more = *coins == std::numeric_limits<int>::max() && wallet.Value > *coins;
    wallet.Value = file_holds_more ? std::trunc(wallet.Value) : *coins;
  }
  wallet.DiamondValue = MirrorOf(keys::DefaultDiamondValue).value_or(wallet.DiamondValue);
}

}  // namespace

Picture PlayerDataManager::pProfilePicture() {
  return LoadPicture("Avatars/", keys::PlayerAvtarSelected.Get());
}

Picture PlayerDataManager::pProfileFrame() {
  return LoadPicture("FinalUserFrame/", keys::PlayerFramesSelected.Get());
}

void PlayerDataManager::OnCreate() {
  if (pInstance) return;
  pInstance = this;
  LoadDeviceData();
  LoadPlayerdData();
  recovered_ = !pPlayerData().Info.Name.empty() &&
               (App::Current().store().HasLostValues() || IsFileNewerThanMirror(pPlayerData()));
  FirstGuestLogin();
  OwedReward::PayAll();
  Scene().SceneLeaving.Subscribe(*this, OwedReward::PayAll);
  App::Current().Settling.Subscribe(*this, [this] { SaveChanges(); });
}

void PlayerDataManager::OnPause(bool paused) {
  if (paused) SaveBoth();
}

void PlayerDataManager::OnQuit() {
  OwedReward::PayAll();
  SaveBoth();
}

void PlayerDataManager::LoadDeviceData() { saved_device_ = Load(kDeviceFile, pDeviceData()); }

void PlayerDataManager::LoadPlayerdData() { saved_player_ = Load(kPlayerFile, pPlayerData()); }

void PlayerDataManager::FirstGuestLogin() {
  PlayerData& player = pPlayerData();
  // After damage that took the guard, a guest whom the store still names was made long ago.
  const bool named = App::Current().store().HasLostValues() && !keys::FirstGuestLoginName.Get().empty();
  if (recovered_) {
    keys::DefaultGuestLogin.Set();
  } else if (keys::DefaultGuestLogin.IsZero() && !named) {
    pDeviceData()._LoginType = "TYPE_GUEST";
    player.Info.Name = "Guest_" + std::to_string(Random().Int(1000, 10000));
    player.Currency.Value = kFirstCoins;
    player.Currency.DiamondValue = kFirstDiamonds;
    keys::DefaultGuestLogin.Set();
  } else {
    ApplyMirror(player);
    keys::DefaultGuestLogin.Set();
  }
  SaveAllDataOrvel();
}

void PlayerDataManager::SaveChanges() {
  if (saved_device_ != pDeviceData()) SaveDeviceData();
  if (saved_player_ != pPlayerData()) SavePlayerData();
}

void PlayerDataManager::SaveBoth() {
  SaveDeviceData();
  SavePlayerData();
}

void PlayerDataManager::SaveDeviceData() {
  saved_device_ = pDeviceData();
  App::Current().store().SaveFile(kDeviceFile, ToJson(*saved_device_));
}

void PlayerDataManager::SavePlayerData() {
  saved_player_ = pPlayerData();
  App::Current().store().SaveFile(kPlayerFile, ToJson(*saved_player_));
  SaveAllDataOrvel();
}

void PlayerDataManager::SaveAllDataOrvel() {
  const PlayerData& player = pPlayerData();
  keys::FirstGuestLoginName.Set(player.Info.Name);
  keys::DefaultCoinValue.Set(WholeCoins(player.Currency.Value));
  keys::DefaultDiamondValue.Set(player.Currency.DiamondValue);
}

}  // namespace carrom
