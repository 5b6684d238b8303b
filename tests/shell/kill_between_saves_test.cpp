// A save is two: the store's commit and the player's file. A kill between them, in either order, loses
// neither the wallet nor the match: the next start takes the newer of the two, and an older file put back is
// not taken for the newer.
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/game_test.h"
#include "support/save_files.h"
#include "support/winning.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;

/// What a start shows of the wallet and of the matches played.
struct Standing {
  double coins = 0;
  int diamonds = 0;
  int played = 0;
  int won = 0;

  bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
  *out << standing.coins << " coins, " << standing.diamonds << " diamonds, " << standing.won << " won of "
       << standing.played;
}

class KillBetweenSavesTest : public GameTest {
 protected:
  /// The files of the data folder by name, as a kill at this moment would leave them.
  using Folder = std::map<std::string, std::string>;

  Folder Snapshot() {
    Folder folder;
    for (const auto& entry : fs::directory_iterator(options().data))
      if (entry.is_regular_file()) folder[entry.path().filename()] = *ReadFile(entry.path());
    return folder;
  }

  /// Starts on the store as it was at one moment and the records as they were at another.
  void StartOn(const Folder& store_at, const Folder& records_at) {
    Stop();
    fs::remove_all(options().data);
    fs::create_directory(options().data);
    for (const auto& [name, contents] : store_at)
      if (name.starts_with(kDatabase)) ReplaceFile(options().data / name, contents);
    for (const auto& [name, contents] : records_at)
      if (name.starts_with("DeviceData")) ReplaceFile(options().data / name, contents);
    Restart();
  }

  static Standing Now() {
    const Statistics& games = PlayerDataManager::pPlayerData().GameStats;
    return {wallet::Coins(), wallet::Diamonds(), games.TotalGamePlayed, games.TotalGameWon};
  }

  bool SetsAnythingAside() {
    return std::ranges::any_of(fs::directory_iterator(options().data), [](const auto& entry) {
      return entry.path().filename().string().find(".damaged") != std::string::npos;
    });
  }
};

TEST_F(KillBetweenSavesTest, TheNextStartTakesTheNewerOfTheStoreAndTheRecord) {
  constexpr double kBetweenTries = 3;
  const Folder before = Snapshot();
  const Standing old_standing = Now();

  // With a folder in the way of its draft, the record cannot be written, and the store runs ahead of it.
  fs::path draft = options().data / kPlayerFile;
  draft += ".new";
  fs::create_directory(draft);
  WinAndGoHome(*this);
  Wait(kBetweenTries);
  const Folder store_ahead = Snapshot();
  ASSERT_EQ(store_ahead.at(kPlayerFile), before.at(kPlayerFile));

  fs::remove(draft);
  Wait(kBetweenTries);
  const Folder after = Snapshot();
  const Standing new_standing = Now();
  ASSERT_EQ(new_standing.won, old_standing.won + 1);
  ASSERT_NE(new_standing.coins, old_standing.coins);
  ASSERT_NE(after.at(kPlayerFile), before.at(kPlayerFile));

  // A record put back from an older copy is no later play: the store's wallet stands, and the file's games.
  const Standing put_back{new_standing.coins, new_standing.diamonds, old_standing.played, old_standing.won};
  const struct {
    const char* moment;
    const Folder& store;
    const Folder& records;
    const Standing& standing;
  } starts[] = {
      {"a kill before either", before, before, old_standing},
      {"a kill after the store's commit, before the record", store_ahead, store_ahead, new_standing},
      {"a kill after the record, before the store's commit", before, after, new_standing},
      {"a kill after both", after, after, new_standing},
      {"the record of before put back", after, before, put_back},
  };
  for (const auto& [moment, store, records, standing] : starts) {
    StartOn(store, records);
    EXPECT_EQ(Now(), standing) << moment;
    EXPECT_FALSE(SetsAnythingAside()) << moment;
    // What the start took is what both now hold.
    Restart();
    EXPECT_EQ(Now(), standing) << moment << ", once more";
  }
}

}  // namespace
}  // namespace carrom
