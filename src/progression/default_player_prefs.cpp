/*
 * Fills the store with a new player's values, in steps guarded by two flags. Some power statistics
 * are written on each creation; the first flag then guards the first items and cleared claims, and
 * the second guards the full statistics tables and the equipment reset. If the store has lost
 * values, those that survived are copied before the guarded steps and written back after them, so
 * the order of the steps in OnCreate matters.
 */
#include "progression/default_player_prefs.h"

#include "engine/storage/json.h"
#include "engine/storage/store.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"

namespace carrom {
namespace {

/// Force, aim and time.
using StatisticKeys = std::array<Numbered<CountKey>, 3>;

// The order must match the columns of a row in the data file, since WriteStatistics pairs them by
// position: column 0 goes to force, 1 to aim, 2 to time.
constexpr StatisticKeys kStrikerKeys{keys::PlayerShooterForce, keys::PlayerShooterAim,
                                     keys::PlayerShooterTime};
constexpr StatisticKeys kPowerKeys{keys::PlayerPowerForce, keys::PlayerPowerAim, keys::PlayerPowerTime};

/// Writes the rows of `table`, which has `count`, from `first` on.
void WriteStatistics(const Json& table, const StatisticKeys& statistics, int first, int count) {
  // The count is that of the whole table, even when writing starts further down, so row numbers
  // stay equal to item numbers.
  const std::vector<Json> rows = table.Items(count);
  for (int item = first; item < count; ++item) {
    const std::vector<Json> values = rows[item].Items(statistics.size());
    for (std::size_t i = 0; i < statistics.size(); ++i) statistics[i](item).Set(values[i].Int(0, kBarSteps));
  }
}

// Item 0 of each kind is both owned and selected, so the first selection never points at a locked
// item.
void GiveFirstItems() {
  keys::FreeSpinValueTotal.Set(1);
  for (const auto& owned :
       {keys::PlayerFramesPurchase, keys::PlayerAvtarPurchase, keys::PlayerShooterPurchase,
        keys::PlayerPowerPurchase, keys::PlayerMarblePurchase}) {
    owned(0).Set();
  }
  for (const IndexKey& selected :
       {keys::PlayerFramesSelected, keys::PlayerAvtarSelected, keys::PlayerShooterSelected,
        keys::PlayerPowerSelected, keys::PlayerMarbleSelected}) {
    selected.Set(0);
  }
  for (const FloatKey& bar :
       {keys::PlayerShooterForceValue, keys::PlayerShooterAimValue, keys::PlayerShooterTimeValue,
        keys::PlayerPowerForceValue, keys::PlayerPowerAimValue, keys::PlayerPowerTimeValue}) {
    bar.Set(0);
  }
}

void ClearClaims() {
  constexpr int kSeededAchievements = 13;
  for (int n = 0; n < kSeededAchievements; ++n) keys::AchivementCompleted(n).Clear();
  for (int n = 0; n < kQuestCount; ++n) keys::QuestsCompleted(n).Clear();
}

// Starts at 1, so item 0 keeps its ownership and progress. The selection goes back to 0 because
// the item selected until now may be among those just locked.
void LockAllButFirst(int count, const Numbered<FlagKey>& owned, const Numbered<CountKey>& progress,
                     const IndexKey& selected) {
  for (int n = 1; n < count; ++n) {
    owned(n).Clear();
    progress(n).Set(0);
  }
  selected.Set(0);
}

}  // namespace

void DefaultPlayerPrefs::OnCreate() {
  // Powers from this index up are rewritten before either flag is tested, so other values stored
  // for them last only until the next creation. The lower ones are written only under the second
  // flag.
  constexpr int kFirstPowerRewritten = 21;
  const Json base = LoadData("BaseStatistics");
  WriteStatistics(base["powers"], kPowerKeys, kFirstPowerRewritten, kPowerCount);

  // After damage, the first-run defaults fill in only what was lost: what could be read of the store stands.
  Store& store = App::Current().store();
  // Must be taken before the guarded steps overwrite anything. It is empty when nothing was lost,
  // and the loop at the end then does nothing.
  const Store::Values kept = store.HasLostValues() ? store.values() : Store::Values{};
  if (keys::DefaultPlayerPrefs.IsZero()) {
    GiveFirstItems();
    ClearClaims();
    // Set once the defaults are written, so that later creations skip them and leave the player's
    // progress alone.
    keys::DefaultPlayerPrefs.Set();
  }
  if (keys::SeconTimeFirstRun.IsZero()) {
    WriteStatistics(base["strikers"], kStrikerKeys, 0, kStrikerCount);
    WriteStatistics(base["powers"], kPowerKeys, 0, kPowerCount);
    EquipMentAllDataReset();
    keys::SeconTimeFirstRun.Set();
  }
  // Surviving values win over the defaults. A stored selection of 4 that the reset has just put to
  // 0 becomes 4 again here.
  for (const auto& [key, value] : kept) store.Set(key, value);
}

void DefaultPlayerPrefs::EquipMentAllDataReset() {
  // After damage the wallet is what the files still held, or a new guest's.
  if (!App::Current().store().HasLostValues()) {
    // The diamonds are held both under a key and in the player data, so the two are set together
    // to agree.
    keys::DefaultDiamondValue.Set(kFirstDiamonds);
    PlayerDataManager::pPlayerData().Currency.DiamondValue = kFirstDiamonds;
  }
  // Frames lose only their selection; which of them are owned is not touched here.
  keys::PlayerFramesSelected.Set(0);

  LockAllButFirst(kStrikerCount, keys::PlayerShooterPurchase, keys::PlayerShooterFillBarProgress,
                  keys::PlayerShooterSelected);
  // LockAllButFirst knows nothing of levels, so the strikers' are cleared apart, again sparing
  // item 0.
  for (int n = 1; n < kStrikerCount; ++n) keys::PlayerShooterLevel(n).Set(0);
  LockAllButFirst(kPuckSetCount, keys::PlayerMarblePurchase, keys::PlayerMarbleFillBarProgress,
                  keys::PlayerMarbleSelected);
  LockAllButFirst(kPowerCount, keys::PlayerPowerPurchase, keys::PlayerPowerFillBarProgress,
                  keys::PlayerPowerSelected);
}

}  // namespace carrom
