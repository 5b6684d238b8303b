// Whole files that survive a crash, and the lock on the folder that holds them.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Reading or writing the player's data went wrong; the message names the file and the reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The system would not let the game have another file open, so the file itself may well be sound.
class FilesLimitReached : public StorageError {
 public:
  using StorageError::StorageError;
};

/// An open file, closed with this object. Takes what `open` returns, a failure too.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

/// Whether `file` is there, following links. A `StorageError` when that cannot be told: only a file that is
/// not there at all is missing.
bool IsThere(const std::filesystem::path& file);
/// A `StorageError` when `file` is there but is no regular file (a pipe, a device, a socket, a folder), which
/// the game never opens as one of its files; or when that cannot be told.
void RefuseUnlessFileOrNothing(const std::filesystem::path& file);

/// All of `file`; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// All of `file`; nothing when it is not there. A `StorageError` when it is there and may not be read, or is
/// no file: it may still be sound.
std::optional<std::string> ReadIfThere(const std::filesystem::path& file);

/// Where `ReplaceFile` writes the new contents of `file` before they take its place.
std::filesystem::path DraftOf(const std::filesystem::path& file);

/// Gives `file` new contents in one step: whatever happens, it holds either the old or the new ones, whole.
/// Throws a `StorageError`.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Makes what has been written to `file` last through a power cut. Throws a `StorageError`.
void SyncFile(const std::filesystem::path& file);
/// Renames `from` to `to`, over it if it is there, in one step that lasts through a power cut. Throws a
/// `StorageError`.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames `file` to `<name>.damaged`, numbered if that is taken, and returns that path.
/// Throws a `StorageError`.
std::filesystem::path MoveAside(const std::filesystem::path& file);
bool HasBeenMovedAside(const std::filesystem::path& file);
/// The copy of `file` that was moved aside last; nothing when none was.
std::optional<std::filesystem::path> LastMovedAside(const std::filesystem::path& file);

/// Keeps other processes out of a folder for as long as it lives. A crash releases it too.
class FolderLock {
 public:
  /// Makes the folder if need be. A `FatalError` that names the other process where one has it, or where no
  /// lock can be taken at all.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  /// The folder itself, which can be locked where nothing can be written, and a file in it, which can be
  /// locked where the folder cannot be opened and tells others which process has the lock.
  FileDescriptor folder_;
  FileDescriptor file_;
};

}  // namespace engine
