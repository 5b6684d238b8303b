#include "engine/storage/store.h"

#include <utility>

#include "engine/storage/database.h"

namespace engine {
namespace {

constexpr char kDatabaseName[] = "prefs.db";

/// Why the start cannot go on, with what the player may do about the file; but a limit of the system is no
/// fault of the file, and its words say what to do instead.
FatalError Refusal(const StorageError& error, std::string_view remedy) {
  if (dynamic_cast<const FilesLimitReached*>(&error) != nullptr) return FatalError(error.what());
  return FatalError(std::string(error.what()) + "; " + std::string(remedy));
}

/// Holds the contents of the file `name` while they are on their way there.
std::string PendingKey(const std::string& name) { return "PendingFile:" + name; }
/// Damaged files have been moved aside, or are about to be, and the player has not yet been told: 1 when
/// something of them was kept, else 0. Written with what was kept, so that a crash cannot lose the telling.
constexpr char kUntoldDamageKey[] = "UntoldDamage";

/// Where what was kept of a damaged database is written before it takes that one's place.
std::filesystem::path DraftOf(const std::filesystem::path& database) { return database.string() + ".new"; }

/// Removes `database` and whatever SQLite keeps beside it.
void RemoveDatabase(const std::filesystem::path& database) {
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(database.string() + suffix, error);
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

/// Cut off to nothing, which SQLite takes for a new database; or moved aside by a run that wrote no other.
bool ShowsEarlierDamage(const std::filesystem::path& database) {
  std::error_code error;
  return Exists(database) ? std::filesystem::is_empty(database, error) : HasBeenMovedAside(database);
}

/// Moves the write-ahead log of `database`, kept aside at `aside`, along with it: a new database beside the
/// old one's log would throw the log away, and with it the newest rows.
void KeepLogWith(const std::filesystem::path& database, const std::filesystem::path& aside) {
  std::error_code error;
  if (Exists(database.string() + "-wal")) {
    std::filesystem::rename(database.string() + "-wal", aside.string() + "-wal", error);
  }
  std::filesystem::remove(database.string() + "-shm", error);
}

/// A run that was ended after it had moved a damaged database aside and before the draft of the one that
/// takes its place had been renamed leaves only the draft, whole: it is the database. Beside a database, a
/// draft is one that a run was ended in writing.
void TakeUpDraft(const std::filesystem::path& database) {
  const std::filesystem::path draft = DraftOf(database);
  if (!Exists(draft)) return;
  if (Exists(database)) {
    RemoveDatabase(draft);
    return;
  }
  // The log of the one moved aside may not yet have followed it.
  if (const auto aside = LastMovedAside(database)) KeepLogWith(database, *aside);
  RenameFile(draft, database);
  RemoveDatabase(draft);
}

/// All that can still be read of a damaged database.
Store::Values SalvageValues(const std::filesystem::path& file) {
  try {
    return Database(file, Database::Access::kReadAsIs).Salvage();
  } catch (const StorageError& error) {
    LogError(error.what());
    return {};
  }
}

Store::Values ReadValues(const std::filesystem::path& file) {
  try {
    // Opening for writing also takes in what a crash has left in the write-ahead log.
    return Database(file, Database::Access::kWrite).ReadAll();
  } catch (const DamagedDatabase&) {
    throw;
  } catch (const StorageError&) {
    return Database(file, Database::Access::kReadAsIs).ReadAll();
  }
}

}  // namespace

Store::Store(std::filesystem::path folder) : folder_(std::move(folder)), lock_(folder_) { LoadValues(); }

Store::~Store() = default;

void Store::LoadValues() {
  const std::filesystem::path file = folder_ / kDatabaseName;
  try {
    TakeUpDraft(file);
  } catch (const StorageError& error) {
    throw Refusal(error, "make the folder writable, or move it away to start afresh");
  }
  lost_values_ = ShowsEarlierDamage(file);
  if (!Exists(file)) return;
  try {
    values_ = ReadValues(file);
    if (const auto untold = Find<std::int64_t>(kUntoldDamageKey)) damage_to_tell_ = *untold != 0;
  } catch (const DamagedDatabase& error) {
    LogError(error.what());
    values_ = SalvageValues(file);
    // They go into the database that takes the damaged one's place.
    unsaved_values_ = values_;
    damaged_files_[kDatabaseName] = !values_.empty();
    lost_values_ = true;
  } catch (const StorageError& error) {
    // The file may be sound, and a fresh start would in time overwrite it.
    throw Refusal(error, "make it readable, or move it away to start afresh");
  }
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
    contents = ReadIfThere(folder_ / name);
  } catch (const StorageError& error) {
    // As for the database: the file may be sound, and neither this start nor a fresh one may overwrite it.
    stopped_ = true;
    throw Refusal(error, "make it readable, or move it away to start afresh");
  }
  const auto read_file = [&] { return contents ? read(*contents) : Reading::kNone; };
  const Reading reading = read_file();
  if (reading != Reading::kWhole && Exists(folder_ / name)) damaged_files_[name] = reading == Reading::kPart;

  const auto pending = Find<std::string>(PendingKey(name));
  if (!pending) return reading;
  if (read(*pending) != Reading::kWhole) return read_file();
  SaveFile(name, *pending);
  return Reading::kWhole;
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
    TellOfDamage(now);
  } catch (const StorageError& error) {
    database_.reset();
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
  if (Exists(draft.string() + "-wal"))
    throw StorageError("cannot write " + draft.string() + ": its log remains");
  SyncFile(draft);
  if (Exists(file)) KeepLogWith(file, MoveAside(file));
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
    if (const std::filesystem::path file = folder_ / damaged_files_.begin()->first; Exists(file))
      MoveAside(file);
    damaged_files_.erase(damaged_files_.begin());
  }
}

void Store::WriteFiles() {
  while (!unsaved_files_.empty()) {
    const auto& [name, contents] = *unsaved_files_.begin();
    ReplaceFile(folder_ / name, contents);
    Connection().Erase(PendingKey(name));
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
