// A veteran's store damaged anywhere, in any way that a disk, a crash or another program could damage it: a
// start keeps every row that SQLite can still read of it.
#include <chrono>
#include <numeric>
#include <random>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/store.h"
#include "monkey/rich_save.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/save_files.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;

constexpr char kRestKept[] =
    "Some of your saved progress was damaged. All that could still be read has been kept.";
constexpr char kNothingKept[] = "Some of your saved progress was damaged and could not be read.";

/// What SQLite reads of a database file by itself, as another program would read it: from a copy, without
/// touching the file, with the schema's and header's damage let pass.
class Reading {
 public:
  explicit Reading(const std::string& contents) {
    const fs::path file = copy_.path() / kDatabase;
    ReplaceFile(file, contents);
    const std::string name = "file:" + file.string() + "?immutable=1";
    sqlite3_open_v2(name.c_str(), &connection_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_exec(connection_, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() { sqlite3_close(connection_); }

  /// Each of `rows` looked up by its number alone, where it reads with a key and a value of the store's
  /// types; the last of a key stands.
  Store::Values RowsOneByOne(const std::vector<std::int64_t>& rows) {
    Store::Values values;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, "SELECT key, value FROM prefs WHERE rowid = ?", -1, &statement, nullptr);
    for (const std::int64_t row : rows) {
      sqlite3_bind_int64(statement, 1, row);
      if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
        if (const auto value = Value(statement)) values.insert_or_assign(Text(statement, 0), *value);
      }
      sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return values;
  }

  /// All rows of a sound file.
  Store::Values Rows() { return RowsOneByOne(Numbers("SELECT rowid FROM prefs")); }

  std::vector<std::int64_t> Numbers(const char* sql) {
    std::vector<std::int64_t> numbers;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return numbers;
  }

  /// Whether SQLite finds the file sound.
  bool IsSound() {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    const bool sound = sqlite3_step(statement) == SQLITE_ROW && Text(statement, 0) == "ok";
    sqlite3_finalize(statement);
    return sound;
  }

 private:
  static std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? text : "";
  }
  static std::optional<Store::Value> Value(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, 1)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement, 1);
      case SQLITE_TEXT:
        return Text(statement, 1);
      default:
        return std::nullopt;
    }
  }

  TempFolder copy_;
  sqlite3* connection_ = nullptr;
};

std::size_t Any(std::mt19937& random, std::size_t least, std::size_t most) {
  return std::uniform_int_distribution<std::size_t>(least, most)(random);
}

std::string Noise(std::mt19937& random, std::size_t bytes) {
  std::string made(bytes, '\0');
  for (char& byte : made) byte = static_cast<char>(Any(random, 0, 255));
  return made;
}

/// From a veteran's save that the game has quit, and kept as it was.
class DamagedStoreTest : public ScriptedGameTest {
 protected:
  DamagedStoreTest() {
    MakeRichSave(*this);
    Stop();
    fs::copy(options().data, sound_folder_.path());
    sound_ = *ReadFile(sound_folder_.path() / kDatabase);
    Reading reading(sound_);
    // Damage may bring forth rows of other numbers than the sound ones, though seldom far from them.
    numbers_.resize(static_cast<std::size_t>(2 * reading.Numbers("SELECT max(rowid) FROM prefs")[0]));
    std::iota(numbers_.begin(), numbers_.end(), 1);
    sound_values_ = reading.Rows();
    after_sound_start_ = StoreAfterAStartWith(sound_);
  }

  fs::path File(const std::string& name) { return options().data / name; }

  /// Puts the sound save back, with `store` in place of its own.
  void PutSaveWith(const std::string& store) {
    fs::remove_all(options().data);
    fs::copy(sound_folder_.path(), options().data);
    ReplaceFile(File(kDatabase), store);
  }

  /// The rows that the store holds after a start on the sound save with `store` in place of its own, a frame
  /// and a quit.
  Store::Values StoreAfterAStartWith(const std::string& store) {
    PutSaveWith(store);
    Restart();
    Frame();
    toasts_ = outside->device.toasts;
    Stop();
    return Reading(*ReadFile(File(kDatabase))).Rows();
  }

  /// The one toast on damage of the last start; nothing when there was none.
  std::optional<std::string> ToldOfDamage() const {
    std::vector<std::string> told;
    std::ranges::copy_if(toasts_, std::back_inserter(told), [](const std::string& toast) {
      return toast == kRestKept || toast == kNothingKept;
    });
    EXPECT_LE(told.size(), 1u);
    return told.empty() ? std::nullopt : std::optional(told.front());
  }

  TempFolder sound_folder_;
  std::string sound_;
  /// Every row number that a reading looks up.
  std::vector<std::int64_t> numbers_;
  Store::Values sound_values_;
  Store::Values after_sound_start_;
  std::vector<std::string> toasts_;
};

std::optional<Store::Value> Find(const Store::Values& values, const std::string& key) {
  const auto found = values.find(key);
  return found != values.end() ? std::optional(found->second) : std::nullopt;
}

bool NamesAStatistic(const std::optional<Store::Value>& drawn) {
  constexpr std::int64_t kStatistics = 3;
  const auto* const statistic = drawn ? std::get_if<std::int64_t>(&*drawn) : nullptr;
  return statistic != nullptr && *statistic >= 1 && *statistic <= kStatistics;
}

/// What a start leaves of the `value` of `key` that was read of a store with the rest of `read`, where the
/// sound one held `sound`: the same, but for what a start writes anew; nothing where that may be anything.
std::optional<testing::Matcher<const Store::Value&>> ValueAfterAStart(const std::string& key,
                                                                      const Store::Value& value,
                                                                      const Store::Values& read,
                                                                      const Store::Values& sound,
                                                                      bool damaged) {
  using testing::AnyOf;
  using testing::Eq;
  const Store::Value kSet = std::int64_t{10};
  const Store::Value kCleared = std::int64_t{0};
  // Every start counts itself.
  if (key == keys::OpenRateUsPopup.Name() && std::holds_alternative<std::int64_t>(value))
    return Eq(Store::Value{std::get<std::int64_t>(value) + 1});
  // After damage the player's file gives the name and the wallet, and their copies in the store follow it.
  const std::string kMirrors[] = {keys::FirstGuestLoginName.Name(), keys::DefaultCoinValue.Name(),
                                  keys::DefaultDiamondValue.Name()};
  if (damaged && std::ranges::find(kMirrors, key) != std::end(kMirrors)) {
    const std::optional<Store::Value> mirrored = Find(sound, key);
    return mirrored ? std::optional(Eq(*mirrored)) : std::nullopt;
  }
  // Every start selects the equipment selected again, which writes its statistics into the bars and its names
  // into the profile, from what the store holds of it.
  const std::string kOfTheSelection[] = {
      keys::PlayerShooterForceValue.Name(), keys::PlayerShooterAimValue.Name(),
      keys::PlayerShooterTimeValue.Name(),  keys::PlayerPowerForceValue.Name(),
      keys::PlayerPowerAimValue.Name(),     keys::PlayerPowerTimeValue.Name(),
      keys::ProfileStrikerWavetext.Name(),  keys::ProfileStrikerStandardtext.Name(),
      keys::profilemarblewavetext.Name(),   keys::profilemarbleStandardtext.Name()};
  if (std::ranges::find(kOfTheSelection, key) != std::end(kOfTheSelection)) return std::nullopt;
  // What the store knows of each file's contents follows the file, which every start writes again.
  if (key.starts_with("WrittenFile:")) return std::nullopt;
  for (int striker = 0; striker < kStrikerCount; ++striker) {
    // A statistic that was drawn stays drawn, whatever became of its flag; one that names none is drawn again
    // when the upgrade is offered, which marks it drawn.
    if (key == keys::PlayerShooterUpgradeUpdateFillValue(striker).Name() && !NamesAStatistic(value))
      return std::nullopt;
    if (key == keys::PlayerShooterUpgradeValue(striker).Name() && value != kSet)
      return AnyOf(Eq(value), Eq(kSet));
  }
  // A chest that counts as unlocking and whose time has run out becomes ready, which a start finds only where
  // what its time is counted from, or what it counts as, no longer reads as it was. A ready chest stays
  // ready, and a chest not unlocking does not begin to.
  for (int slot = 0; slot < kChestSlotCount; ++slot) {
    const bool unlocking = key == keys::ChestClaimBtnFreeCoins(slot).Name() && value == kSet;
    const bool not_ready = key == keys::ChestReadyOpen(slot).Name() && value != kSet;
    if (!unlocking && !not_ready) continue;
    const bool counted_as_it_was = std::ranges::all_of(
        std::initializer_list<std::string>{
            keys::ChestType(slot).Name(), keys::ChestTableId(slot).Name(), keys::ChestTimeStart(slot).Name(),
            keys::SkipBtnClaimTimeLess(slot).Name(), keys::ChestClaimBtnFreeCoins(slot).Name(),
            keys::ChestReadyOpen(slot).Name()},
        [&](const std::string& from) { return Find(read, from) == Find(sound, from); });
    if (!counted_as_it_was) return AnyOf(Eq(value), Eq(unlocking ? kCleared : kSet));
  }
  return Eq(value);
}

TEST_F(DamagedStoreTest, DamageAnywhereCostsOnlyTheRowsThatNoLongerRead) {
  constexpr std::size_t kLongestRun = 600;
  constexpr std::size_t kMostBits = 12;
  const struct {
    const char* name;
    std::function<std::string(std::string, std::mt19937&)> damage;
  } kinds[] = {
      {"cut short", [](std::string file,
                       std::mt19937& random) { return file.substr(0, Any(random, 1, file.size() - 1)); }},
      {"a run overwritten",
       [](std::string file, std::mt19937& random) {
         const std::size_t at = Any(random, 0, file.size() - 1);
         const std::string run = Noise(random, std::min(Any(random, 1, kLongestRun), file.size() - at));
         return file.replace(at, run.size(), run);
       }},
      {"bits flipped",
       [](std::string file, std::mt19937& random) {
         for (std::size_t bits = Any(random, 1, kMostBits); bits > 0; --bits)
           file[Any(random, 0, file.size() - 1)] ^= static_cast<char>(1 << Any(random, 0, 7));
         return file;
       }},
      {"bytes put in",
       [](std::string file, std::mt19937& random) {
         return file.insert(Any(random, 0, file.size()), Noise(random, Any(random, 1, kLongestRun)));
       }},
  };
  constexpr int kPlacesOfEachKind = 30;
  const auto began = std::chrono::steady_clock::now();
  std::mt19937 random(22);
  for (const auto& [kind, damage] : kinds) {
    for (int place = 0; place < kPlacesOfEachKind; ++place) {
      const std::string damaged = damage(sound_, random);
      const std::string what = fmt::format("{}, {}", kind, place);
      const Store::Values readable = Reading(damaged).RowsOneByOne(numbers_);
      const bool damage_seen = !Reading(damaged).IsSound();
      PutSaveWith(damaged);
      EXPECT_THAT(Store(options().data).values(), testing::IsSupersetOf(readable)) << what;

      const Store::Values after = StoreAfterAStartWith(damaged);
      for (const auto& [key, value] : readable) {
        const auto expected = ValueAfterAStart(key, value, readable, sound_values_, damage_seen);
        if (expected) {
          EXPECT_THAT(after, testing::Contains(testing::Pair(key, *expected))) << what << ", " << key;
        }
      }
      EXPECT_EQ(ToldOfDamage().has_value(), damage_seen) << what;
      EXPECT_EQ(ReadFile(File("prefs.db.damaged")), damage_seen ? std::optional(damaged) : std::nullopt)
          << what;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::cout << fmt::format("{} damaged stores started in {:.1f} s\n", std::size(kinds) * kPlacesOfEachKind,
                           took.count());
}

TEST_F(DamagedStoreTest, DamageToTheStartOfTheFileCostsNoRow) {
  std::mt19937 random(5);
  // Where SQLite's header keeps the size of a page and the count of pages, high byte first.
  constexpr std::size_t kPageSizeAt = 16;
  constexpr std::size_t kPageCountAt = 28;
  const auto with = [this](std::size_t at, std::string bytes) {
    return std::string(sound_).replace(at, bytes.size(), bytes);
  };
  constexpr std::size_t kPage = 4096;
  // Where the first page counts its entries, the table's and its index's, past SQLite's header.
  constexpr std::size_t kEntriesOfTheFirstPageAt = 103;
  std::string renamed = sound_;
  for (std::size_t at = renamed.find("prefs"); at < kPage; at = renamed.find("prefs", at))
    renamed[at + 4] = 'z';
  const struct {
    const char* name;
    std::string damaged;
  } damages[] = {
      {"its header overwritten", with(0, Noise(random, 100))},
      {"its size of page another that SQLite allows", with(kPageSizeAt, {'\x20', '\x00'})},
      {"its size of page the least that SQLite allows", with(kPageSizeAt, {'\x02', '\x00'})},
      {"its size of page one that puts a page of rows at the top", with(kPageSizeAt, {'\x40', '\x00'})},
      {"its size of page one that SQLite does not allow", with(kPageSizeAt, {'\x12', '\x34'})},
      {"its count of pages raised", with(kPageCountAt, {'\x00', '\x00', '\x01', '\x00'})},
      {"its count of pages lowered", with(kPageCountAt, {'\x00', '\x00', '\x00', '\x04'})},
      {"its first page overwritten", with(0, Noise(random, kPage))},
      {"cut short by its last page", sound_.substr(0, sound_.size() - kPage)},
      {"its table and index renamed alike", renamed},
      {"its entries of the table and index lost", with(kEntriesOfTheFirstPageAt, {'\x00', '\x00'})},
  };
  for (const auto& [name, damaged] : damages) {
    EXPECT_EQ(StoreAfterAStartWith(damaged), after_sound_start_) << name;
    EXPECT_EQ(ToldOfDamage(), kRestKept) << name;
    EXPECT_EQ(ReadFile(File("prefs.db.damaged")), damaged) << name;
  }
  EXPECT_EQ(Purchases(after_sound_start_), 89);
}

TEST_F(DamagedStoreTest, AStoreOfBytesButNoDatabaseIsDamageAndTheWalletComesFromThePlayersFile) {
  StoreAfterAStartWith("x");
  EXPECT_EQ(ToldOfDamage(), kNothingKept);
  EXPECT_EQ(ReadFile(File("prefs.db.damaged")), "x");
  Restart();
  EXPECT_EQ(std::tuple(PlayerDataManager::pPlayerData().Level, wallet::Coins(), wallet::Diamonds()),
            std::tuple(42, 250'005'000., 40'005));
}

}  // namespace
}  // namespace carrom
