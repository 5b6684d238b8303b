// Everything that is kept in the player's data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/storage/files.h"

namespace engine {

class Database;

/// Values by key, in "prefs.db", and whole files by name. Reads come from memory; what a frame has changed
/// reaches the disk when it ends, all of it or none: a file's new contents ride in the keys' transaction and
/// stay in the database until the file has been replaced. A write that fails is tried again.
class Store {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Takes `folder` for this run; a `FatalError` when another run has it. A damaged database is moved aside.
  explicit Store(std::filesystem::path folder);
  ~Store();

  /// The value of `key`; nothing when it is missing or holds another of `Value`'s types than `T`.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }
  void Set(const std::string& key, Value value);
  /// This run began with no values because of damage, and not because there never were any or they were
  /// cleared.
  bool HasLostValues() const { return lost_values_; }

  /// Hands the file `name` to `accept`, and returns whether it was there and was accepted. One that is
  /// refused or cannot be read is moved aside as damaged, and never overwritten. If the last run did not get
  /// to replace the file, `accept` is then handed what it should have held.
  bool LoadFile(const std::string& name, const std::function<bool(std::string_view)>& accept);
  /// Replaces the file `name` at the next commit.
  void SaveFile(const std::string& name, std::string contents);

  /// Writes whatever has changed.
  void Commit();
  /// As `Commit`, for every frame: while writes fail it tries only now and then. `now` is in seconds.
  void CommitIfDue(double now);

  /// Writes have begun to fail. Not raised again until one has succeeded.
  Event<> WritesFailing;

 private:
  void LoadValues();
  void MoveDamagedAside();
  void WriteChanges();
  Database& Connection();

  std::filesystem::path folder_;
  FolderLock lock_;
  std::unique_ptr<Database> database_;
  Values values_;
  Values unsaved_values_;
  std::map<std::string, std::string> unsaved_files_;
  std::set<std::string> damaged_files_;
  bool lost_values_ = false;
  bool failing_ = false;
  double next_try_ = 0;
};

}  // namespace engine
