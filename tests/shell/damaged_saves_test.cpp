// A veteran's save, damaged as a disk, a crash of another program or a hand can damage it: whatever can still
// be read of it is kept.
#include <cstring>
#include <random>
#include <set>

#include <fmt/format.h>
#include <sqlite3.h>

#include "chests/chest_slots.h"
#include "engine/storage/database.h"
#include "monkey/rich_save.h"
#include "progression/equipment/upgrades.h"
#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/record_format.h"
#include "shell/data/wallet.h"
#include "support/save_files.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr char kCannotSave[] = "Your progress cannot be saved just now. The disk may be full or read-only.";
constexpr char kRestKept[] =
    "Some of your saved progress was damaged. All that could still be read has been kept.";
constexpr char kNothingKept[] = "Some of your saved progress was damaged and could not be read.";

/// SQL straight on a database file, as another program would run it.
class RawDatabase {
 public:
  enum class Access { kWrite, kReadAsIs };

  explicit RawDatabase(const fs::path& file, Access access = Access::kReadAsIs) {
    const std::string name =
        access == Access::kWrite ? file.string() : "file:" + file.string() + "?immutable=1";
    sqlite3_open_v2(name.c_str(), &connection_,
                    access == Access::kWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                             : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
  }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;
  ~RawDatabase() { sqlite3_close(connection_); }

  void Execute(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection_);
  }

  /// The first column of every row that `sql` gives, until one cannot be read.
  std::vector<std::int64_t> Numbers(const std::string& sql) {
    std::vector<std::int64_t> numbers;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return numbers;
  }

  /// The keys and values that `sql` gives, in its order, until one cannot be read; the last row of a key
  /// stands.
  Store::Values Rows(const std::string& sql) {
    Store::Values values;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
      values.insert_or_assign(Text(statement, 0), Value(statement));
    sqlite3_finalize(statement);
    return values;
  }

  /// Looks each row up by its number alone, and gives those that can be read, the newest of each key.
  Store::Values RowsReadOneByOne(const std::vector<std::int64_t>& rows) {
    Store::Values values;
    for (const std::int64_t row : rows) {
      values.merge(Rows(fmt::format("SELECT key, value FROM prefs WHERE rowid = {}", row)));
    }
    return values;
  }

  void Insert(const std::string& key, const Store::Value& value) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, "INSERT INTO prefs(key, value) VALUES(?, ?)", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *whole);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(statement, 2, text->c_str(), -1, SQLITE_TRANSIENT);
    }
    sqlite3_step(statement);
    sqlite3_finalize(statement);
  }

 private:
  static std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? text : "";
  }
  static Store::Value Value(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, 1)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement, 1);
      default:
        return Text(statement, 1);
    }
  }

  sqlite3* connection_ = nullptr;
};

/// Bytes that no page of a database holds.
void Overwrite(std::string& file, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < std::min(file.size(), from + count); ++i)
    file[i] = static_cast<char>(0x5A ^ i);
}

void Flip(std::string& file, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < std::min(file.size(), from + count); ++i)
    file[i] = static_cast<char>(~file[i]);
}

std::size_t StartOfPage(std::int64_t page) {
  constexpr std::size_t kPageBytes = 4096;
  return static_cast<std::size_t>(page - 1) * kPageBytes;
}

/// From a veteran's save that the game has quit, and kept as it was.
class DamagedSavesTest : public ScriptedGameTest {
 protected:
  DamagedSavesTest() {
    MakeRichSave(*this);
    sound_player_ = Player();
    sound_device_ = PlayerDataManager::pDeviceData();
    Stop();
    fs::copy(options().data, sound_.path());
    sound_values_ = Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll();
  }

  static PlayerData& Player() { return PlayerDataManager::pPlayerData(); }
  fs::path File(const std::string& name) { return options().data / name; }
  std::string Contents(const std::string& name) { return ReadFile(File(name)).value_or("(missing)"); }
  std::string SoundContents(const std::string& name) { return *ReadFile(sound_.path() / name); }

  /// Quits, puts the sound save back, and replaces one of its files.
  void Put(const std::string& name, const std::string& contents) {
    if (IsRunning()) Stop();
    fs::remove_all(options().data);
    fs::copy(sound_.path(), options().data);
    ReplaceFile(File(name), contents);
  }

  /// What the store holds after a start on the data folder as it is, a frame, `play` and a quit.
  Store::Values ValuesAfterAStart(const std::function<void()>& play = {}) {
    Restart();
    Frame();
    if (play) play();
    toasts_ = outside->device.toasts;
    Stop();
    return Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll();
  }

  /// Whether the player was told `text` once, in this run or the last.
  bool Told(const char* text) const {
    return std::ranges::count(IsRunning() ? outside->device.toasts : toasts_, text) == 1;
  }

  TempFolder sound_;
  Store::Values sound_values_;
  std::vector<std::string> toasts_;
  PlayerData sound_player_;
  DeviceData sound_device_;
};

TEST_F(DamagedSavesTest, ADamagedStoreKeepsEveryRowThatStillReads) {
  const std::string sound = SoundContents(kDatabase);
  RawDatabase pages(sound_.path() / kDatabase);
  const std::vector<std::int64_t> index_pages =
      pages.Numbers("SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1'");
  // Where a page's header ends and the places of its rows, or of the pages below it, begin.
  constexpr std::size_t kPointers = 8;
  const std::int64_t top = pages.Numbers("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'")[0];
  const std::vector<std::int64_t> leaves =
      pages.Numbers("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
  ASSERT_GE(leaves.size(), 5u);
  const std::int64_t leaf = leaves[leaves.size() / 2];
  const auto rows_on = [&pages](std::int64_t page) {
    return static_cast<std::size_t>(
        pages.Numbers(fmt::format("SELECT ncell FROM dbstat WHERE name = 'prefs' AND pageno = {}", page))[0]);
  };
  const std::vector<std::int64_t> rows = pages.Numbers("SELECT rowid FROM prefs");
  const Store::Values after_sound_start = ValuesAfterAStart();

  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
    std::size_t rows_lost;  ///< None when they cannot be foretold.
  } damages[] = {
      {"the key's index overwritten",
       [&](std::string& file) {
         for (const std::int64_t page :
              pages.Numbers("SELECT pageno FROM dbstat WHERE name LIKE 'sqlite_auto%'"))
           Overwrite(file, StartOfPage(page), 4096);
       },
       0},
      {"a page of the table overwritten",
       [&](std::string& file) { Overwrite(file, StartOfPage(leaf), 4096); }, rows_on(leaf)},
      {"three pages of the table overwritten, around a sound one",
       [&](std::string& file) {
         for (const std::int64_t page : {leaves[0], leaves[1], leaves[3]})
           Overwrite(file, StartOfPage(page), 4096);
       },
       rows_on(leaves[0]) + rows_on(leaves[1]) + rows_on(leaves[3])},
      {"12 bytes flipped among the pointers of the table's top page",
       [&](std::string& file) { Flip(file, StartOfPage(top) + kPointers, 12); }, std::string::npos},
      {"12 bytes flipped among the rows of a page of the table",
       [&](std::string& file) { Flip(file, StartOfPage(leaf) + kPointers + 4, 12); }, std::string::npos},
  };
  ASSERT_FALSE(index_pages.empty());
  for (const auto& [name, damage, rows_lost] : damages) {
    std::string damaged = sound;
    damage(damaged);
    Put(kDatabase, damaged);
    const Store::Values readable = RawDatabase(File(kDatabase)).RowsReadOneByOne(rows);
    if (rows_lost != std::string::npos) {
      ASSERT_EQ(readable.size(), sound_values_.size() - rows_lost) << name;
    }

    // What the store takes at once: scanning may read rows that looking them up by number cannot, but never
    // one that was not there. Then what stands after a start.
    const Store::Values taken = Store(options().data).values();
    EXPECT_THAT(taken, IsSupersetOf(readable)) << name;
    EXPECT_THAT(sound_values_, IsSupersetOf(taken)) << name;
    const Store::Values after = ValuesAfterAStart();
    EXPECT_TRUE(Told(kRestKept)) << name;
    EXPECT_EQ(Contents("prefs.db.damaged"), damaged) << name;
    for (const auto& [key, value] : taken)
      EXPECT_EQ(after.at(key), after_sound_start.at(key)) << name << ": " << key;
    if (rows_lost == 0) {
      EXPECT_EQ(after, after_sound_start) << name;
    }
    Restart();
    EXPECT_EQ(std::tuple(Player().Level, wallet::Coins(), wallet::Diamonds()),
              std::tuple(42, 250'005'000., 40'005))
        << name;
  }
}

TEST_F(DamagedSavesTest, SmallDamageAnywhereInThePagesOfTheTableCostsOnlyWhatCannotBeRead) {
  const std::string sound = SoundContents(kDatabase);
  RawDatabase pages(sound_.path() / kDatabase);
  const std::vector<std::int64_t> table = pages.Numbers("SELECT pageno FROM dbstat WHERE name = 'prefs'");
  const std::vector<std::int64_t> rows = pages.Numbers("SELECT rowid FROM prefs");
  std::mt19937 random(7);
  const auto any = [&random](std::size_t least, std::size_t most) {
    return std::uniform_int_distribution<std::size_t>(least, most)(random);
  };
  // A few short runs of bytes made anything, on one page: as random writes into the file would leave it.
  for (int damage = 0; damage < 60; ++damage) {
    std::string damaged = sound;
    const std::size_t page = StartOfPage(table[any(0, table.size() - 1)]);
    for (std::size_t run = any(1, 6); run > 0; --run) {
      const std::size_t at = page + any(0, damage % 2 == 0 ? 4095 : 200);
      const std::size_t end = std::min(at + any(1, 4), damaged.size());
      for (std::size_t i = at; i < end; ++i) damaged[i] = static_cast<char>(any(0, 255));
    }
    Put(kDatabase, damaged);
    // A row that can be looked up by its number alone is kept with what that look-up reads.
    EXPECT_THAT(Store(options().data).values(),
                IsSupersetOf(RawDatabase(File(kDatabase)).RowsReadOneByOne(rows)))
        << "damage " << damage;
  }
}

TEST_F(DamagedSavesTest, AStoreOfAnotherShapeIsReplacedWithItsRowsAndSavesAgain) {
  constexpr double kFee = 1000;
  const std::string older_coins = "7";
  for (const char* shape : {"CREATE TABLE prefs(key INTEGER, value INTEGER)",
                            "CREATE TABLE prefs(key INTEGER, value INTEGER) STRICT",
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT",
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID"}) {
    Put(kDatabase, "");
    fs::remove(File(kDatabase));
    Store::Values held;
    {
      RawDatabase other(File(kDatabase), RawDatabase::Access::kWrite);
      other.Execute(shape);
      // Where a key has several rows, as after saves into a table without a key, the newest stands.
      other.Insert("DefaultCoinValue", std::stoll(older_coins));
      for (const auto& [key, value] : sound_values_) other.Insert(key, value);
      held = other.Rows(std::string(shape).ends_with("WITHOUT ROWID")
                            ? "SELECT key, value FROM prefs"
                            : "SELECT key, value FROM prefs ORDER BY rowid");
    }
    EXPECT_EQ(Store(options().data).values(), held) << shape;

    Restart();
    EXPECT_TRUE(Told(held.empty() ? kNothingKept : kRestKept)) << shape;
    const double coins = wallet::Coins();
    ASSERT_TRUE(wallet::Spend(Money::Coins(kFee)));
    Frame();
    for (int start = 0; start < 3; ++start) {
      Restart();
      EXPECT_EQ(wallet::Coins(), coins - kFee) << shape;
      EXPECT_THAT(outside->device.toasts, Not(Contains(kCannotSave))) << shape;
    }
    Stop();
    EXPECT_NO_THROW(Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll()) << shape;
    EXPECT_TRUE(fs::exists(File("prefs.db.damaged"))) << shape;
    if (!held.empty()) {
      EXPECT_EQ(Purchases(Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll()), 89) << shape;
    }
  }
}

TEST_F(DamagedSavesTest, ARowThatStillReadsKeepsItsValueWhenTheRowThatGuardsItIsLost) {
  // The list of strikers, with every card's upgrade offered as the card offers it when it comes into view.
  const auto see_every_striker = [this] {
    Tap("EquipmentTab");
    Wait(1);
    for (int striker = 0; striker < kStrikerCount; ++striker) inventory::OfferUpgrade(striker);
    Frame();
  };
  const Store::Values after_sound_start = ValuesAfterAStart(see_every_striker);
  Restart();
  ASSERT_EQ(chest_slots::StateOf(0), SlotState::kUnlocking);
  // Another seed than the one that made the save's draws, so that a draw made again would differ.
  ++options().seed;
  std::set<std::string> drawn_flags;
  for (int striker = 0; striker < kStrikerCount; ++striker)
    drawn_flags.insert(keys::PlayerShooterUpgradeValue(striker).Name());
  const struct {
    const char* name;
    std::set<std::string> lost;  ///< The keys of the rows that the damage took.
    bool name_lost;              ///< The player's record lost its name as well.
  } damages[] = {
      {"every upgrade's drawn flag", drawn_flags, false},
      {"the first-run guards", {keys::DefaultPlayerPrefs.Name(), keys::SeconTimeFirstRun.Name()}, false},
      {"the guest's guard", {keys::DefaultGuestLogin.Name()}, true},
      {"an unlocking chest's flag", {keys::ChestClaimBtnFreeCoins(0).Name()}, false},
  };
  for (const auto& [name, lost, name_lost] : damages) {
    if (name_lost) {
      std::string record = SoundContents(kPlayerFile);
      record.replace(record.find(R"("Name":)"), 7, R"("Nam":)");
      Put(kPlayerFile, record);
    } else {
      Put(kDatabase, "");
    }
    // A store of another shape, which is damage, holding every row but the lost ones.
    fs::remove(File(kDatabase));
    {
      RawDatabase other(File(kDatabase), RawDatabase::Access::kWrite);
      other.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
      for (const auto& [key, value] : sound_values_) {
        if (!lost.contains(key)) other.Insert(key, value);
      }
    }
    const Store::Values after = ValuesAfterAStart(see_every_striker);
    for (const auto& [key, value] : after_sound_start) {
      if (!lost.contains(key)) {
        EXPECT_EQ(after.at(key), value) << name << ": " << key;
      }
    }
    Restart();
    EXPECT_EQ(std::tuple(Player().Info.Name, Player().Level, wallet::Coins(), wallet::Diamonds()),
              std::tuple(sound_player_.Info.Name, 42, 250'005'000., 40'005))
        << name;
    EXPECT_EQ(chest_slots::StateOf(0), SlotState::kUnlocking) << name;
  }
}

TEST_F(DamagedSavesTest, AStartEndedAsItPutsWhatItKeptInTheDamagedStoresPlaceIsTakenUp) {
  // What the start had written of the store, whole, and the damaged store moved aside without its log.
  const std::string log = "the damaged store's newest rows";
  Put(kDatabase, "damaged");
  fs::rename(File(kDatabase), File("prefs.db.damaged"));
  ReplaceFile(File("prefs.db-wal"), log);
  fs::copy_file(sound_.path() / kDatabase, File("prefs.db.new"));

  Restart();
  EXPECT_EQ(std::tuple(Player().Level, wallet::Coins(), Purchases(App::Current().store().values())),
            std::tuple(42, 250'005'000., 89));
  Stop();
  EXPECT_EQ(Contents("prefs.db.damaged-wal"), log);
  EXPECT_FALSE(fs::exists(File("prefs.db.new")));
  EXPECT_FALSE(fs::exists(File("prefs.db.damaged.2")));
}

TEST_F(DamagedSavesTest, ARecordKeepsEveryMemberThatReads) {
  const struct {
    const char* file;
    const char* sound;
    const char* damaged;
  } damages[] = {
      {kPlayerFile, R"("TotalGamePlayed":900)", R"("TotalGamePlayed":-5)"},
      {kPlayerFile, R"("TotalGamePlayed":900)", R"("TotalGamePlayed":"900")"},
      {kPlayerFile, R"("TotalGamePlayed":900)", R"("TotalGamePlayed":9000000000000)"},
      {kPlayerFile, R"("TotalGamePlayed":900)", R"("TotalGamePlayad":900)"},
      {kPlayerFile, R"("RecentGames":[false,false,false,false,false])", R"("RecentGames":[false,7])"},
      {kPlayerFile, R"("Info":{"Name":)", R"("Info":{"Nam":)"},
      {kDeviceFile, R"("_IsTutorialPlayed":true)", R"("_IsTutorialPlayed":"yes")"},
      {kDeviceFile, R"("_IsTutorialPlayed":true)", R"("_IsTutorialPl\u00e1yed":true)"},
  };
  for (const auto& [file, sound, damaged] : damages) {
    std::string contents = SoundContents(file);
    contents.replace(contents.find(sound), std::strlen(sound), damaged);
    Put(file, contents);
    Restart();
    EXPECT_TRUE(Told(kRestKept)) << damaged;
    EXPECT_EQ(Contents(std::string(file) + ".damaged"), contents) << damaged;
    EXPECT_EQ(Contents(kPlayerFile), ToJson(Player())) << damaged;

    // All but the damaged member, which takes its default.
    PlayerData expected = sound_player_;
    DeviceData expected_device = sound_device_;
    if (std::string_view(damaged).starts_with(R"("TotalGame)")) expected.GameStats.TotalGamePlayed = 0;
    if (std::string_view(damaged).starts_with(R"("RecentGames)")) expected.GameStats.RecentGames = {};
    if (std::string_view(damaged).starts_with(R"("_IsTutorial)")) expected_device._IsTutorialPlayed = false;
    EXPECT_EQ(ToJson(Player()), ToJson(expected)) << damaged;
    EXPECT_EQ(PlayerDataManager::pDeviceData(), expected_device) << damaged;
  }
}

TEST_F(DamagedSavesTest, ARecordWithNothingOfItsOwnIsKeptAsideAndTheRestStands) {
  for (const std::string damaged : {R"({})", R"({"Lvl":42})", R"({"Info":{}})", "[1,2]"}) {
    Put(kPlayerFile, damaged);
    Restart();
    EXPECT_TRUE(Told(kNothingKept)) << damaged;
    EXPECT_EQ(Contents("DeviceData1.pd.damaged"), damaged);
    // The mirror in the store keeps the name and the wallet.
    EXPECT_EQ(std::tuple(Player().Level, wallet::Coins(), wallet::Diamonds()),
              std::tuple(1, 250'005'000., 40'005));
    EXPECT_EQ(Purchases(App::Current().store().values()), 89);
  }
}

}  // namespace
}  // namespace carrom
