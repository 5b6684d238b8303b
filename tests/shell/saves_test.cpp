/*
 * Runs the game over a real data folder and damages, blocks or removes its files to see what the
 * next start makes of them. The wallet is kept twice, as keys in the database and inside the
 * player's record, so many cases set the two at odds and check which one is believed. The game's
 * own files are rewritten between Stop and Restart, because Stop saves too. The crash cases first
 * run a Frame or a Wait, since what has not been committed by then is lost.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/storage/database.h"
#include "monkey/monkey.h"
#include "monkey/rich_save.h"
#include "shell/data/keys.h"
#include "shell/data/owed_reward.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/record_format.h"
#include "shell/scene_names.h"
#include "support/save_files.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

/// While it lives, not a byte can be written to any file.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Just the soft limit drops to zero. The hard limit keeps its value, because a process without
    // privileges could not raise it again afterwards.
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  // The limit is lifted before the old handler returns; the other way round, a write in between
  // could raise the signal with its default action, which ends the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // A write beyond the limit raises SIGXFSZ, which kills the process by default; ignored, it lets
  // the write fail with an error the game can handle. As a member initializer this runs before the
  // constructor's body sets the limit.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SavesTest : public ScriptedGameTest {
 protected:
  static PlayerData& Player() { return PlayerDataManager::pPlayerData(); }

  fs::path File(const std::string& name) { return options().data / name; }
  std::string Contents(const std::string& name) { return ReadFile(File(name)).value_or("(missing)"); }

  // Stop comes first because it saves, and could otherwise write over the contents put in place
  // here.
  void RestartWith(const std::string& name, std::string_view contents) {
    Stop();
    ReplaceFile(File(name), contents);
    Restart();
  }
};

TEST_F(SavesTest, AFirstStartMakesAGuestAndWritesBothFiles) {
  EXPECT_THAT(Player().Info.Name, MatchesRegex("Guest_[1-9][0-9]{3}"));
  EXPECT_EQ(keys::DefaultCoinValue.Get(), 5000);
  EXPECT_EQ(keys::DefaultDiamondValue.Get(), 5);
  // The counter goes up with each start, which makes it a handy sign of whether the database is
  // still the same one.
  EXPECT_EQ(keys::OpenRateUsPopup.Get(), 2);  // the fixture has started twice
  EXPECT_EQ(Contents(kDeviceFile),
            R"({"_LoginType":"TYPE_GUEST","_IsMusicOn":true,"_IsSfxOn":true,"_ISVibrationOn":true,)"
            R"("_ISNotificationOn":true,"_IsIgnoreChatMessage":false,"_IsTutorialPlayed":false})");
  EXPECT_EQ(Contents(kPlayerFile), ToJson(Player()));
  // The empty record is spelled out in full, so a renamed, reordered or retyped member fails here
  // before it makes existing saves unreadable.
  EXPECT_EQ(ToJson(PlayerData{}),
            R"({"Info":{"Name":"","Id":""},"Level":1,"XP":0.0,"Currency":{"Name":"","Id":0,"Value":0.0,)"
            R"("DiamondValue":0},"GameStats":{"TotalGamePlayed":0,"TotalGameWon":0,"TotalWinningAmount":0,)"
            R"("CurrentWinStreak":0,"BestWinStreak":0,"HighestCoinLevel":0,)"
            R"("RecentGames":[false,false,false,false,false]},"ControlType":0,"DailyRewardLastTime":0,)"
            R"("DailyRewardCycleCount":0,"FirsttimerewardNotOpen":true})");
}

TEST_F(SavesTest, WhatAFrameChangedSurvivesACrash) {
  ASSERT_TRUE(wallet::Spend(Money::Coins(1200)));
  keys::PlayerAvtarPurchase(3).Set();
  // Values that a careless text format would spoil: 0.1f has no exact binary form, and the name
  // holds quotes to escape and a letter outside ASCII.
  Player().XP = 0.1f;
  Player().Info.Name = "Zoë \"1\"";
  Player().GameStats.RecentGames[3] = true;
  PlayerDataManager::pDeviceData()._IsSfxOn = false;
  Frame();
  const PlayerData before = Player();

  CrashAndRestart();
  EXPECT_EQ(ToJson(Player()), ToJson(before));
  EXPECT_TRUE(keys::PlayerAvtarPurchase(3).IsSet());
  EXPECT_FALSE(PlayerDataManager::pDeviceData()._IsSfxOn);
}

TEST_F(SavesTest, TheMirrorWinsUnlessItIsFullOrNonsense) {
  constexpr std::int64_t kFull = 2'147'483'647;
  // The mirror is the coin count in the database, which ends at the largest int. At that value it
  // may stand for more, so the larger of the two counts: a file of 2500000000 wins, a file of 10
  // does not. One past it, a negative number or a word is no count at all, and the file's 1234 is
  // taken.
  const struct {
    Store::Value mirror;
    std::string file;
    double coins;
  } cases[] = {{900, "1234.0", 900},
               {kFull, "2500000000", 2.5e9},
               {kFull, "10", kFull},
               {-5, "1234", 1234},
               {"many", "1234", 1234},
               {kFull + 1, "1234", 1234},
               {std::numeric_limits<std::int64_t>::max(), "1234", 1234}};
  for (const auto& [mirror, file, coins] : cases) {
    Stop();
    Database(File(kDatabase), Database::Access::kWrite).Write({{"DefaultCoinValue", mirror}});
    RestartWith(kPlayerFile, R"({"FirsttimerewardNotOpen":true,"Currency":{"Value":)" + file + "}}");
    EXPECT_EQ(wallet::Coins(), coins) << file;
  }
}

TEST_F(SavesTest, ADamagedFileIsKeptAsideAndTheMirrorRestoresTheWallet) {
  const std::string name = Player().Info.Name;
  wallet::Credit({700, 2});
  int count = 0;
  // Each text fails in its own way: nothing at all, an object cut short, the wrong outer type,
  // numbers out of range or of the wrong type, a list of the wrong length. The last nests 100,000
  // deep, which would exhaust the stack of a parser that recurses without a bound.
  for (const std::string& damage : std::vector<std::string>{
           "", R"({"Level":7)", "[]", R"({"Level":0})", R"({"Level":"7"})", R"({"Level":99999999999})",
           R"({"XP":1e60})", R"({"Currency":{"Value":-1}})", R"({"Info":3})",
           R"({"GameStats":{"RecentGames":[true]}})", std::string(100'000, '[')}) {
    RestartWith(kPlayerFile, damage);
    // Earlier copies are not overwritten: the first goes to ".damaged", the second to
    // ".damaged.2", the third to ".damaged.3".
    const std::string aside = ++count == 1 ? ".damaged" : ".damaged." + std::to_string(count);
    EXPECT_EQ(Contents(kPlayerFile + aside), damage);
    EXPECT_EQ(Contents(kPlayerFile), ToJson(Player()));
    // The wallet is 5000 + 700 coins and 5 + 2 diamonds, and the name survives as well. The level
    // has no second home and falls back to 1.
    EXPECT_EQ(std::tuple(Player().Level, Player().Info.Name, wallet::Coins(), wallet::Diamonds()),
              std::tuple(1, name, 5700., 7));
  }
}

TEST_F(SavesTest, MissingMembersTakeTheirDefaultsAndStrayOnesCostOnlyThemselves) {
  RestartWith(kDeviceFile, R"({"_IsSfxOn":false})");
  EXPECT_EQ(PlayerDataManager::pDeviceData(), (DeviceData{._IsSfxOn = false}));
  EXPECT_FALSE(fs::exists(File("DeviceData.pd.damaged")));

  // A count of 99 is out of range and becomes 0 while the level of 7 is kept. Unlike the merely
  // incomplete device file above, this one is also copied aside, since part of what it held is
  // dropped.
  RestartWith(kPlayerFile, R"({"Level":7,"DailyRewardCycleCount":99,"Unknown":1})");
  EXPECT_EQ(Player().Level, 7);
  EXPECT_EQ(Player().DailyRewardCycleCount, 0);
  EXPECT_TRUE(fs::exists(File("DeviceData1.pd.damaged")));
}

TEST_F(SavesTest, AMistypedGuardOfTheFirstStartKeepsTheWalletAndTheEquipment) {
  wallet::Credit({700, 20});
  keys::PlayerShooterPurchase(7).Set();
  const std::string name = Player().Info.Name;
  // If a guard of the wrong type counted as unset, the defaults of the first start would run again
  // over a veteran's save, as they do when SeconTimeFirstRun is cleared in the last test of this
  // file.
  for (const char* guard : {"DefaultGuestLogin", "SeconTimeFirstRun", "DefaultPlayerPrefs"}) {
    for (const Store::Value& damage : {Store::Value{"yes"}, Store::Value{0.5}}) {
      Stop();
      Database(File(kDatabase), Database::Access::kWrite).Write({{guard, damage}});
      Restart();
      EXPECT_EQ(std::tuple(Player().Info.Name, wallet::Coins(), wallet::Diamonds()),
                std::tuple(name, 5700., 25))
          << guard;
      EXPECT_TRUE(keys::PlayerShooterPurchase(7).IsSet()) << guard;
    }
  }
}

TEST_F(SavesTest, EveryStoredValueMistypedHugeOrNegativeLeavesAVeteranAGameToPlay) {
  using Damage = Store::Value (*)(const Store::Value&);
  const struct {
    const char* name;
    Damage damage;
  } damages[] = {
      {"negative", [](const Store::Value&) -> Store::Value { return std::int64_t{-1}; }},
      {"huge", [](const Store::Value&) -> Store::Value { return std::numeric_limits<std::int64_t>::max(); }},
      {"just too big", [](const Store::Value&) -> Store::Value { return std::int64_t{2'147'483'648}; }},
      {"a fraction", [](const Store::Value&) -> Store::Value { return -1e300; }},
      {"a word", [](const Store::Value&) -> Store::Value { return "nonsense"; }},
      {"cut short",
       [](const Store::Value& value) -> Store::Value {
         // Text loses its second half, and any other kind turns into the text "1", so numbers are
         // tested with a changed type.
         const auto* text = std::get_if<std::string>(&value);
         return text ? text->substr(0, text->size() / 2) : std::string("1");
       }},
  };
  MakeRichSave(*this);
  const Money savings{wallet::Coins(), wallet::Diamonds()};
  Stop();
  const Store::Values sound = Database(File(kDatabase), Database::Access::kReadAsIs).ReadAll();
  const std::string record = Contents(kPlayerFile);
  std::uint64_t seed = 0;
  for (const auto& [name, damage] : damages) {
    // The monkey's play in the round before was saved over the record, so the sound one is put
    // back. The damage is likewise worked out from the sound values each time and does not pile
    // up.
    ReplaceFile(File(kPlayerFile), record);
    Store::Values damaged;
    for (const auto& [key, value] : sound) damaged.emplace(key, damage(value));
    Database(File(kDatabase), Database::Access::kWrite).Write(damaged);
    Restart();
    ASSERT_EQ(SceneName(), scene::kHome) << name;
    // None of the damaged coin counts is usable, so the wallet has to come from the record.
    EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), savings) << name;
    // Each kind of damage gets its own fixed seed, 1 to 6, so a failing run can be repeated.
    Monkey monkey(*this, ++seed);
    const MonkeyReport report = monkey.Run({.actions = 600, .probe_odds = 40});
    EXPECT_EQ(report.fault, std::nullopt) << name << ", after " << testing::PrintToString(monkey.Trail());
    Stop();
  }
}

TEST_F(SavesTest, ADamagedDatabaseIsKeptAsideAndThePlayersFileStands) {
  Player().Level = 4;
  Player().Info.Name = "Asha";
  wallet::Credit({700, 20});
  Restart();
  const std::string before = ToJson(Player());
  Stop();
  const std::string sound = Contents(kDatabase);
  for (const std::string& damage : {std::string("not a database"), sound.substr(0, sound.size() / 2), {}}) {
    RestartWith(kDatabase, damage);
    EXPECT_EQ(ReadFile(File("prefs.db.damaged")).value_or(""), damage);
    // Cleared away so that the next round's copy gets the plain name again.
    fs::remove(File("prefs.db.damaged"));
    EXPECT_EQ(keys::PlayerShooterForce(41).Get(), 8);
    Restart();
    EXPECT_EQ(ToJson(Player()), before);
    // Two starts since the damaged database was replaced, so the count has begun afresh, while the
    // record, name included, is unchanged.
    EXPECT_EQ(keys::OpenRateUsPopup.Get(), 2);
  }

  // The run that moved it aside ended before it had written another.
  Stop();
  // The copy left aside is what tells this from a cleared store: with it the record stands as it
  // was, whereas plainly removing the database, as a later test does, makes a new guest.
  MoveAside(File(kDatabase));
  Restart();
  EXPECT_EQ(ToJson(Player()), before);
}

TEST_F(SavesTest, ARecordThatCannotBeReadStopsTheStartAndNothingIsMovedAsideOrWritten) {
  Player().Level = 4;
  Stop();
  for (const std::string file : {kPlayerFile, kDeviceFile}) {
    const std::string contents = Contents(file);
    const std::string rows = Contents(kDatabase);
    // A folder under the file's name exists but cannot be read as a file. That says nothing about
    // the contents, so it must not be handled as damage: starting afresh would cost the player the
    // record.
    fs::remove(File(file));
    fs::create_directory(File(file));
    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<FatalError>(
                    HasSubstr(file + ": Is a directory; make it readable, or move it away to start afresh")));
    Stop();
    EXPECT_TRUE(fs::is_directory(File(file)));
    EXPECT_FALSE(fs::exists(File(file + ".damaged"))) << file;
    EXPECT_EQ(Contents(kDatabase), rows) << file;

    fs::remove(File(file));
    ReplaceFile(File(file), contents);
    Restart();
    EXPECT_EQ(Player().Level, 4) << file;
    Stop();
  }
}

TEST_F(SavesTest, AClearedStoreMakesANewGuestWhoKeepsTheRestOfTheRecord) {
  Player().Level = 4;
  Player().Info.Name = "Asha";
  wallet::Credit({700, 20});
  Stop();
  fs::remove(File(kDatabase));
  Restart();
  EXPECT_THAT(Player().Info.Name, testing::StartsWith("Guest_"));
  // The level of 4 stays, but the wallet is back at the first start's 5000 and 5, not at 5700 and
  // 25.
  EXPECT_EQ(std::tuple(Player().Level, wallet::Coins(), wallet::Diamonds()), std::tuple(4, 5000., 5));
}

TEST_F(SavesTest, ACrashBetweenTheKeysAndTheFileLosesNothingOfThatFrame) {
  const std::string old_file = Contents(kPlayerFile);
  // With a folder in the way of the file's draft, the commit stops just where such a crash would stop it.
  fs::create_directory(File("DeviceData1.pd.new"));
  wallet::Credit(Money::Coins(500));
  Player().DailyRewardCycleCount = 3;
  Frame();
  fs::remove(File("DeviceData1.pd.new"));
  // The record on disk predates both changes, so the 500 coins and the count of 3 have to come
  // back from what the database committed.
  ASSERT_EQ(Contents(kPlayerFile), old_file);

  CrashAndRestart();
  EXPECT_EQ(wallet::Coins(), 5500);
  EXPECT_EQ(Player().DailyRewardCycleCount, 3);
  EXPECT_EQ(Contents(kPlayerFile), ToJson(Player()));
}

TEST_F(SavesTest, APipeInTheWayOfADraftHoldsNothingUpAndIsNeverWrittenThrough) {
  const std::string old_file = Contents(kPlayerFile);
  const fs::path draft = File(std::string(kPlayerFile) + ".new");
  // Opening a pipe for writing normally waits until someone reads from it, and here no one does,
  // so a draft opened that way would hang the frame.
  ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0);
  wallet::Credit(Money::Coins(500));
  Frame();
  EXPECT_EQ(Contents(kPlayerFile), old_file);
  EXPECT_TRUE(fs::is_fifo(draft));
  EXPECT_THAT(outside->device.toasts, SizeIs(1));

  Stop();
  // The same pipe costs a running game one toast, but a start refuses to go on with it.
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<FatalError>(
                                         HasSubstr(draft.string() + " is a pipe, not a file of the game's")));
  Stop();
  fs::remove(draft);
  Restart();
  EXPECT_EQ(wallet::Coins(), 5500);
}

TEST_F(SavesTest, AFrameThatAnErrorCutsShortIsNotSaved) {
  // The callback runs inside the next Frame: it takes 1200 coins, then fails on a picture that
  // does not exist. Saving then would keep a payment without its goods, so the wallet must come
  // back as 5000, not 3800.
  PlayerDataManager::pInstance->After(0, [] {
    ASSERT_TRUE(wallet::Spend(Money::Coins(1200)));
    LoadPicture("What was paid for");
  });
  EXPECT_THROW(Frame(), FatalError);
  Restart();
  EXPECT_EQ(wallet::Coins(), 5000);
}

TEST_F(SavesTest, AFailedWriteLeavesTheFileWholeIsToldOnceAndIsTriedAgain) {
  const std::string before = Contents(kPlayerFile);
  {
    const FullDisk full;
    Player().Level = 9;
    Wait(5);
    // A second change while the disk is still full brings another failed save, but no second
    // toast.
    wallet::Credit(Money::Coins(1));
    Wait(5);
  }
  EXPECT_EQ(Contents(kPlayerFile), before);
  EXPECT_THAT(outside->device.toasts, SizeIs(1));

  // Nothing changes any more, so it is a retry that must write the data, and the crash right after
  // leaves no closing save to help.
  Wait(3);
  CrashAndRestart();
  EXPECT_EQ(Player().Level, 9);
  EXPECT_EQ(wallet::Coins(), 5001);
}

TEST_F(SavesTest, ASaveThatFailsAsTheGameQuitsIsToldAndASoundOneIsNot) {
  Player().Level = 9;
  {
    const FullDisk full;
    EXPECT_THAT([this] { Quit(); },
                testing::ThrowsMessage<FatalError>(
                    HasSubstr("the game could not save as it closed, and what changed since its last "
                              "save is lost: ")));
  }
  EXPECT_FALSE(IsRunning());
  Restart();
  // The 9 was not written, so the level is the one last saved.
  EXPECT_EQ(Player().Level, 1);

  Player().Level = 5;
  EXPECT_NO_THROW(Quit());
  Restart();
  EXPECT_EQ(Player().Level, 5);
}

TEST_F(SavesTest, TheGameStartsWithItsProgressOnAFullDisk) {
  keys::PlayerShooterPurchase(5).Set();
  Stop();
  // Made after Stop, so that the purchase is on disk before writing becomes impossible.
  const FullDisk full;
  Restart();
  EXPECT_TRUE(keys::PlayerShooterPurchase(5).IsSet());
  EXPECT_THAT(outside->device.toasts, SizeIs(1));
}

TEST_F(SavesTest, ASecondCopyIsRefusedTheFolder) {
  // The fixture's game still holds the folder, and two writers on one database would overwrite
  // each other.
  EXPECT_THAT([this] { Store second(options().data); },
              testing::ThrowsMessage<FatalError>(HasSubstr("already running")));
}

TEST_F(SavesTest, TheWalletNeitherGoesBelowZeroNorOverflows) {
  // The wallet holds 5000 and 5. One coin too many fails, as does one diamond too many even where
  // the coins suffice, and a negative price would be a gift.
  for (const Money price : {Money{5001, 0}, Money{1, 6}, Money{-1, 0}, Money{0, -1}})
    EXPECT_FALSE(wallet::Spend(price));
  EXPECT_TRUE(wallet::Spend({5000, 5}));
  wallet::Credit({-10, -10});
  EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), Money{});

  constexpr Money kMost{kMostCoins, std::numeric_limits<int>::max()};
  wallet::Credit(kMost);
  // Added plainly, the second credit would overflow the int of diamonds; both amounts stop at
  // their ceiling instead.
  wallet::Credit(kMost);
  Restart();
  EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), kMost);
}

TEST_F(SavesTest, AnOwedRewardIsPaidOnceHoweverItsFlightEnds) {
  // Each ending receives a copy, while the original lives until the round is over, so payment has
  // to be settled across copies.
  const std::function<void(OwedReward)> endings[] = {
      [](OwedReward reward) {
        reward.Pay();
        reward.Pay();
      },
      [this](OwedReward reward) {
        Scene().Load(scene::kHome);
        Frame();
        reward.Pay();
      },
      [this](OwedReward) { Restart(); },
      [this](OwedReward) { CrashAndRestart(); },
  };
  for (const auto& end : endings) {
    const Money before{wallet::Coins(), wallet::Diamonds()};
    const OwedReward reward({300, 2});
    // Commits the debt while the wallet is still unchanged; the crash ending depends on that.
    Frame();
    EXPECT_EQ(wallet::Coins(), before.coins);
    end(reward);
    EXPECT_EQ(wallet::Coins(), before.coins + 300);
    // One more start shows that a settled debt is not paid a second time.
    Restart();
    EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), (Money{before.coins + 300, before.diamonds + 2}));
  }
}

TEST_F(SavesTest, TheFirstRunDefaultsRunOnceEach) {
  EXPECT_TRUE(keys::PlayerMarblePurchase(0).IsSet());
  EXPECT_EQ(keys::FreeSpinValueTotal.Get(), 1);
  keys::FreeSpinValueTotal.Set(0);
  keys::PlayerShooterPurchase(7).Set();
  keys::PlayerShooterAim(7).Add();
  // Unlike the equipment, this one is filled up again at the next start: the 0 comes back as 3.
  keys::PlayerPowerTime(23).Set(0);
  wallet::Credit(Money::Diamonds(20));
  Restart();
  EXPECT_EQ(keys::PlayerShooterAim(7).Get(), 3);
  EXPECT_EQ(keys::PlayerPowerTime(23).Get(), 3);
  EXPECT_EQ(wallet::Diamonds(), 25);

  // Without this guard the next start resets purchases, aims and wallet. The free spin stays at 0,
  // as its default does not hang on this key.
  keys::SeconTimeFirstRun.Clear();
  Restart();
  EXPECT_FALSE(keys::PlayerShooterPurchase(7).IsSet());
  EXPECT_EQ(keys::PlayerShooterAim(7).Get(), 2);
  EXPECT_EQ(wallet::Diamonds(), 5);
  EXPECT_EQ(keys::FreeSpinValueTotal.Get(), 0);
}

}  // namespace
}  // namespace carrom
