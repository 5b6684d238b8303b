#include "engine/storage/store.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/diagnostics.h"
#include "engine/storage/database.h"

namespace engine {
namespace {

constexpr char kDatabaseName[] = "prefs.db";

/// Holds the contents of the file `name` while they are on their way there.
std::string PendingKey(const std::string& name) { return "PendingFile:" + name; }
/// Holds what the file `name` was last given, once it holds it: a file that holds anything else was written
/// after the commits that the database holds.
std::string WrittenKey(const std::string& name) { return "WrittenFile:" + name; }
/// Damaged files have been moved aside, or are about to be, and the player has not yet been told: 1 when
/// something of them was kept, else 0. Written with what was kept, so that a crash cannot lose the telling.
constexpr char kUntoldDamageKey[] = "UntoldDamage";

/// What SQLite keeps beside a database: its write-ahead log and that log's index, and a rollback journal.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
/// The size of a write-ahead log's header: a log no longer than it holds no commit.
constexpr std::uintmax_t kLogHeaderBytes = 32;

/// Removes `database` and whatever SQLite keeps beside it.
void RemoveDatabase(const std::filesystem::path& database) {
  std::error_code error;
  std::filesystem::remove(database, error);
  for (const char* suffix : kCompanions) std::filesystem::remove(database.string() + suffix, error);
}

/// Cut off to nothing, which SQLite takes for a new database; or moved aside by a run that wrote no other.
bool ShowsEarlierDamage(const std::filesystem::path& database) {
  std::error_code error;
  return IsThere(database) ? std::filesystem::is_empty(database, error) : HasBeenMovedAside(database);
}

/// Moves the write-ahead log and the rollback journal of `database`, kept aside at `aside`, along with it: a
/// new database beside the old one's log would throw the log away, and with it the newest rows, and one
/// beside its journal would have the journal played back over it. A `StorageError` when one cannot follow.
void KeepLogWith(const std::filesystem::path& database, const std::filesystem::path& aside) {
  for (const char* suffix : {"-wal", "-journal"}) {
    if (IsThere(database.string() + suffix)) RenameFile(database.string() + suffix, aside.string() + suffix);
  }
  std::error_code error;
  std::filesystem::remove(database.string() + "-shm", error);
}

/// Whether the write-ahead log of `database` may hold commits that the file itself does not.
bool HoldsCommitsInItsLog(const std::filesystem::path& database) {
  const std::filesystem::path log = database.string() + "-wal";
  if (!IsThere(log)) return false;
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(log, error);
  return error || bytes > kLogHeaderBytes;
}

/// The game opens nothing in the place of its database and what goes with it but a regular file, so that it
/// never waits on a pipe nor takes a device for damage.
void RefuseWhatIsNoFile(const std::filesystem::path& database) {
  for (const std::filesystem::path& file : {database, DraftOf(database)}) {
    RefuseUnlessFileOrNothing(file);
    for (const char* suffix : kCompanions) RefuseUnlessFileOrNothing(file.string() + suffix);
  }
}

/// A run that was ended after it had moved a damaged database aside and before the draft of the one that
/// takes its place had been renamed leaves only the draft, whole: it is the database. Beside a database, a
/// draft is one that a run was ended in writing.
void TakeUpDraft(const std::filesystem::path& database) {
  const std::filesystem::path draft = DraftOf(database);
  if (!IsThere(draft)) return;
  if (IsThere(database)) {
    RemoveDatabase(draft);
    return;
  }
  // The log of the one moved aside may not yet have followed it.
  if (const auto aside = LastMovedAside(database)) KeepLogWith(database, *aside);
  RenameFile(draft, database);
  RemoveDatabase(draft);
}

/// A start that cannot read its files stops with `error`, and what the player can do about the file; but a
/// limit of the system is no fault of the file, and its words say what to do instead.
[[noreturn]] void StopTheStart(const StorageError& error, std::string_view remedy) {
  if (dynamic_cast<const FilesLimitReached*>(&error) != nullptr) throw FatalError(error.what());
  throw FatalError(fmt::format("{}; {}", error.what(), remedy));
}

Store::Values ReadValues(const std::filesystem::path& file) {
  try {
    // Opening for writing also takes in what a crash has left in the write-ahead log.
    return Database(file, Database::Access::kLoad).ReadAll();
  } catch (const DamagedDatabase&) {
    throw;
  } catch (const HeldDatabase&) {
    throw;
  } catch (const StorageError& error) {
    // Read as it is, the file lacks what its log holds, and a start on it would go back in time.
    if (HoldsCommitsInItsLog(file)) {
      throw StorageError(
          fmt::format("{}; the newest progress is still in {}-wal, which cannot be taken in without it",
                      error.what(), file.filename().string()));
    }
    return Database(file, Database::Access::kReadAsIs).ReadAll();
  }
}

}  // namespace

Store::Store(std::filesystem::path folder) : folder_(std::move(folder)), lock_(folder_) { LoadValues(); }

Store::~Store() = default;

// Only a file that is not there is missing, and only one that SQLite reads and finds wrong is damaged: any
// other failure stops the start before it changes anything, since the file may be sound, and a fresh start
// would in time overwrite it.
void Store::LoadValues() {
  const std::filesystem::path file = folder_ / kDatabaseName;
  try {
    RefuseWhatIsNoFile(file);
    RefuseStrayJournal(file);
  } catch (const StorageError& error) {
    StopTheStart(error, "move it away");
  }
  try {
    TakeUpDraft(file);
  } catch (const StorageError& error) {
    StopTheStart(error, "make the folder writable, or move it away to start afresh");
  }
  try {
    lost_values_ = ShowsEarlierDamage(file);
    if (IsThere(file)) ReadOrSalvageValues(file);
  } catch (const HeldDatabase& error) {
    StopTheStart(error, "close the program that holds it, then start the game again");
  } catch (const DiskFailure& error) {
    StopTheStart(error, "make room on the disk, or see to it, then start the game again");
  } catch (const StorageError& error) {
    StopTheStart(error, "make it readable, or move it away to start afresh");
  }
  // What the salvage of a run that was ended kept beside the database.
  std::error_code error;
  std::filesystem::remove_all(SalvageFolderOf(file), error);
}

void Store::ReadOrSalvageValues(const std::filesystem::path& file) {
  try {
    values_ = ReadValues(file);
    if (const auto untold = Find<std::int64_t>(kUntoldDamageKey)) damage_to_tell_ = *untold != 0;
    return;
  } catch (const DamagedDatabase& error) {
    LogError(error.what());
  }
  values_ = Database(file, Database::Access::kReadAsIs).Salvage();
  // They go into the database that takes the damaged one's place.
  unsaved_values_ = values_;
  damaged_files_[kDatabaseName] = !values_.empty();
  lost_values_ = true;
}

void Store::Set(const std::string& key, Value value) {
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[key] = value;
  unsaved_values_[key] = std::move(value);
}

Store::Reading Store::LoadFile(const std::string& name,
                               const std::function<Reading(std::string_view)>& read) {
  std::optional<std::string> contents;
  try {
    // Its draft is written at the first save, and must not be a pipe that would hold the game up there.
    RefuseUnlessFileOrNothing(DraftOf(folder_ / name));
    contents = ReadIfThere(folder_ / name);
  } catch (const StorageError& error) {
    // As for the database: the file may be sound, and neither this start nor a fresh one may overwrite it.
    stopped_ = true;
    StopTheStart(error, "make it readable, or move it away to start afresh");
  }
  const auto read_file = [&] { return contents ? read(*contents) : Reading::kNone; };
  const Reading reading = read_file();
  if (reading != Reading::kWhole && contents) damaged_files_[name] = reading == Reading::kPart;

  const auto pending = Find<std::string>(PendingKey(name));
  const auto written = Find<std::string>(WrittenKey(name));
  // Only a database older than its last commit can lack what a whole file holds, and then the file is the
  // newer.
  if (reading == Reading::kWhole && written && contents != written && contents != pending) {
    newer_files_.insert(name);
    return reading;
  }
  if (!pending) return reading;
  if (read(*pending) != Reading::kWhole) return read_file();
  SaveFile(name, *pending);
  return Reading::kWhole;
}

bool Store::HoldsEveryValue() const {
  return unsaved_values_.empty() && !damaged_files_.contains(kDatabaseName);
}

std::optional<std::string> Store::LastWritten(const std::string& name) const {
  return Find<std::string>(WrittenKey(name));
}

void Store::SaveFile(const std::string& name, std::string contents) {
  Set(PendingKey(name), contents);
  unsaved_files_[name] = std::move(contents);
}

void Store::CommitIfDue(double now) {
  constexpr double kSecondsBetweenTries = 2;
  if (failing_ && now < next_try_) return;
  next_try_ = now + kSecondsBetweenTries;
  CommitAt(now);
}

void Store::Commit() { CommitAt(std::nullopt); }

// What was kept of damaged files is written before they are moved aside, so that a run ended at any moment
// loses nothing more than the damage did.
void Store::CommitAt(std::optional<double> now) {
  if (stopped_) return;
  try {
    NoteDamageToTell();
    if (damaged_files_.contains(kDatabaseName)) ReplaceDamagedDatabase();
    WriteValues();
    MoveDamagedAside();
    WriteFiles();
    failing_ = false;
    failure_.reset();
    TellOfDamage(now);
  } catch (const StorageError& error) {
    database_.reset();
    failure_ = error.what();
    if (std::exchange(failing_, true)) return;
    LogError(error.what());
    WritesFailing.Raise();
  }
}

void Store::NoteDamageToTell() {
  if (damaged_files_.empty()) return;
  bool kept = damage_to_tell_.value_or(false);
  for (const auto& [name, kept_of_it] : damaged_files_) kept = kept || kept_of_it;
  damage_to_tell_ = kept;
  Set(kUntoldDamageKey, std::int64_t{kept});
}

// Every value, into a draft that is whole on the disk before the damaged database is moved aside.
void Store::ReplaceDamagedDatabase() {
  const std::filesystem::path file = folder_ / kDatabaseName;
  const std::filesystem::path draft = DraftOf(file);
  database_.reset();
  RemoveDatabase(draft);
  {
    Database written(draft, Database::Access::kWrite);
    written.Write(values_);
    // Closing it takes its log into the file itself.
  }
  if (IsThere(draft.string() + "-wal"))
    throw StorageError("cannot write " + draft.string() + ": its log remains");
  SyncFile(draft);
  if (IsThere(file)) MoveAside(file);
  // Also where a try that failed moved the file aside and not yet all that goes with it.
  if (const auto aside = LastMovedAside(file)) KeepLogWith(file, *aside);
  RenameFile(draft, file);
  RemoveDatabase(draft);
  unsaved_values_.clear();
  damaged_files_.erase(kDatabaseName);
}

void Store::WriteValues() {
  if (unsaved_values_.empty()) return;
  Connection().Write(unsaved_values_);
  unsaved_values_.clear();
}

void Store::MoveDamagedAside() {
  while (!damaged_files_.empty()) {
    if (const std::filesystem::path file = folder_ / damaged_files_.begin()->first; IsThere(file))
      MoveAside(file);
    damaged_files_.erase(damaged_files_.begin());
  }
}

void Store::WriteFiles() {
  while (!unsaved_files_.empty()) {
    const auto& [name, contents] = *unsaved_files_.begin();
    ReplaceFile(folder_ / name, contents);
    Connection().Write({{WrittenKey(name), contents}}, {PendingKey(name)});
    values_[WrittenKey(name)] = contents;
    values_.erase(PendingKey(name));
    unsaved_files_.erase(unsaved_files_.begin());
  }
}

// The row that says so stays until the player has had the time to read it, or has put the game away, so that
// a run ended as the player is told tells again.
void Store::TellOfDamage(std::optional<double> now) {
  constexpr double kSecondsToRead = 3.5;
  if (told_at_ && (!now || *now >= *told_at_ + kSecondsToRead)) {
    Connection().Erase(kUntoldDamageKey);
    values_.erase(kUntoldDamageKey);
    told_at_.reset();
  }
  if (!damage_to_tell_) return;
  DamageKeptAside.Raise(*std::exchange(damage_to_tell_, std::nullopt));
  told_at_ = now.value_or(-kSecondsToRead);
}

Database& Store::Connection() {
  if (!database_) database_ = std::make_unique<Database>(folder_ / kDatabaseName, Database::Access::kWrite);
  return *database_;
}

}  // namespace engine
