#include "engine/storage/store.h"

#include <utility>

#include "engine/storage/database.h"

namespace engine {
namespace {

constexpr char kDatabaseName[] = "prefs.db";

/// Holds the contents of the file `name` while they are on their way there.
std::string PendingKey(const std::string& name) { return "PendingFile:" + name; }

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
  lost_values_ = ShowsEarlierDamage(file);
  if (!Exists(file)) return;
  try {
    values_ = ReadValues(file);
  } catch (const DamagedDatabase& error) {
    LogError(error.what());
    values_ = SalvageValues(file);
    // They go into the database that takes the damaged one's place.
    unsaved_values_ = values_;
    damaged_files_[kDatabaseName] = !values_.empty();
    lost_values_ = true;
  } catch (const StorageError& error) {
    // The file may be sound, and a fresh start would in time overwrite it.
    throw FatalError(std::string(error.what()) + "; make it readable, or move it away to start afresh");
  }
}

void Store::Set(const std::string& key, Value value) {
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[key] = value;
  unsaved_values_[key] = std::move(value);
}

Store::Reading Store::LoadFile(const std::string& name,
                               const std::function<Reading(std::string_view)>& read) {
  const std::optional<std::string> contents = ReadFile(folder_ / name);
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
  Commit();
}

void Store::Commit() {
  try {
    MoveDamagedAside();
    WriteChanges();
    failing_ = false;
    // Only now has what was kept of the damage been written.
    if (damage_to_tell_) DamageKeptAside.Raise(*std::exchange(damage_to_tell_, std::nullopt));
  } catch (const StorageError& error) {
    database_.reset();
    if (std::exchange(failing_, true)) return;
    LogError(error.what());
    WritesFailing.Raise();
  }
}

void Store::MoveDamagedAside() {
  while (!damaged_files_.empty()) {
    const auto& [name, kept_of_it] = *damaged_files_.begin();
    if (const std::filesystem::path file = folder_ / name; Exists(file)) {
      const std::filesystem::path aside = MoveAside(file);
      if (name == kDatabaseName) KeepLogWith(file, aside);
    }
    damage_to_tell_ = damage_to_tell_.value_or(false) || kept_of_it;
    damaged_files_.erase(damaged_files_.begin());
  }
}

void Store::WriteChanges() {
  if (!unsaved_values_.empty()) {
    Connection().Write(unsaved_values_);
    unsaved_values_.clear();
  }
  while (!unsaved_files_.empty()) {
    const auto& [name, contents] = *unsaved_files_.begin();
    ReplaceFile(folder_ / name, contents);
    Connection().Erase(PendingKey(name));
    values_.erase(PendingKey(name));
    unsaved_files_.erase(unsaved_files_.begin());
  }
}

Database& Store::Connection() {
  if (!database_) database_ = std::make_unique<Database>(folder_ / kDatabaseName, Database::Access::kWrite);
  return *database_;
}

}  // namespace engine
