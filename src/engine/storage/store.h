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

  /// Takes `folder` for this run; a `FatalError` when another run has it, or when its database cannot be
  /// read. A damaged database is replaced at the first commit by one holding what could be read of it, and
  /// moved aside.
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
  const Values& values() const { return values_; }
  /// This run began without some or all of its values because of damage, and not because there never were any
  /// or they were cleared. Whatever could still be read of a damaged database is in `values()`.
  bool HasLostValues() const { return lost_values_; }

  /// How much of a file its reader could take.
  enum class Reading {
    kWhole,
    kPart,  ///< Some of it was damaged, and the rest was taken.
    kNone,  ///< It is missing, or nothing of it could be taken.
  };
  /// Hands the file `name` to `read`, and returns what `read` made of it. One that is there and was not read
  /// whole is moved aside as damaged, and never overwritten; one that is there and cannot be read is a
  /// `FatalError`, after which nothing is written. If the last run did not get to replace the file,
  /// `read` is then handed what it should have held, which stands if it is read whole.
  Reading LoadFile(const std::string& name, const std::function<Reading(std::string_view)>& read);
  /// Replaces the file `name` at the next commit.
  void SaveFile(const std::string& name, std::string contents);
  /// `LoadFile` found the file `name` whole and holding what the values never saw: it was written after the
  /// last commit that they hold, which a database read as it stood before its last commits shows, or it was
  /// put back from an older copy. Which of them holds is for the file's reader to tell.
  bool IsNewerThanValues(const std::string& name) const { return newer_files_.contains(name); }
  /// What the file `name` was last given, as the values know it; nothing before they know of a write.
  std::optional<std::string> LastWritten(const std::string& name) const;

  /// Writes whatever has changed, as the game is put away.
  void Commit();
  /// Why the last commit failed, naming the file; nothing when it wrote everything.
  const std::optional<std::string>& CommitFailure() const { return failure_; }
  /// Every value is in the database, with what each file is still to be given, so that a commit that failed
  /// only in writing the files costs nothing: the next start writes them.
  bool HoldsEveryValue() const;
  /// As `Commit`, for every frame: while writes fail it tries only now and then. `now` is in seconds.
  void CommitIfDue(double now);

  /// Writes have begun to fail. Not raised again until one has succeeded.
  Event<> WritesFailing;
  /// Files found damaged have been moved aside; true when something of them was kept.
  Event<bool> DamageKeptAside;

 private:
  void LoadValues();
  /// Reads the values of the database `file`, which is there, or salvages what can be read of it.
  void ReadOrSalvageValues(const std::filesystem::path& file);
  void NoteDamageToTell();
  void ReplaceDamagedDatabase();
  void WriteValues();
  void MoveDamagedAside();
  void WriteFiles();
  /// `now` is in seconds; nothing when the game is being put away.
  void CommitAt(std::optional<double> now);
  void TellOfDamage(std::optional<double> now);
  Database& Connection();

  std::filesystem::path folder_;
  FolderLock lock_;
  std::unique_ptr<Database> database_;
  Values values_;
  Values unsaved_values_;
  std::map<std::string, std::string> unsaved_files_;
  /// By name: whether something of the file was kept.
  std::map<std::string, bool> damaged_files_;
  /// The files that `LoadFile` found whole and holding what the values never saw.
  std::set<std::string, std::less<>> newer_files_;
  /// Damaged files have been moved aside and the player not yet told: whether something of them was kept.
  std::optional<bool> damage_to_tell_;
  /// When the player was told of damage, in seconds, while the row that said it was still to be told stands.
  std::optional<double> told_at_;
  bool lost_values_ = false;
  /// A file could not be read, and this run is stopping without writing anything.
  bool stopped_ = false;
  bool failing_ = false;
  std::optional<std::string> failure_;
  double next_try_ = 0;
};

}  // namespace engine
