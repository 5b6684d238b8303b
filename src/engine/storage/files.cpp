#include "engine/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/diagnostics.h"
#include "engine/core/system_limits.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kDamagedSuffix[] = ".damaged";

/// Leaves the reason for a failure in `errno`.
bool WriteToDisk(const FileDescriptor& file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file.number(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file.number()) == 0;
}

/// Until the folder is on the disk too, a power cut could undo a rename in it. A folder that cannot be synced
/// does not make the rename a failure.
void SyncFolderOf(const fs::path& file) {
  const FileDescriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.number());
}

[[noreturn]] void ThrowFailure(std::string_view what, const fs::path& file) {
  const int error = errno;
  if (const std::string limit = OpenFailure(error, {}); !limit.empty())
    throw FilesLimitReached(fmt::format("cannot {} {}: {}", what, file.string(), limit));
  throw StorageError(fmt::format("cannot {} {}: {}", what, file.string(), std::strerror(error)));
}

/// The name of the `number`th copy of `file` moved aside, counting from 1.
fs::path AsideName(const fs::path& file, int number) {
  return number == 1 ? file.string() + kDamagedSuffix
                     : fmt::format("{}{}.{}", file.string(), kDamagedSuffix, number);
}

/// What the entry at `file` is, as `stat` tells it; nothing when it is not there. A `StorageError` when that
/// cannot be told.
std::optional<mode_t> KindOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) return status.st_mode & S_IFMT;
  if (errno == ENOENT) return std::nullopt;
  ThrowFailure("look at", file);
}

/// What a player would call an entry that is no regular file.
std::string_view KindName(mode_t kind) {
  static constexpr std::array<std::pair<mode_t, std::string_view>, 5> kNames{{{S_IFDIR, "a folder"},
                                                                              {S_IFIFO, "a pipe"},
                                                                              {S_IFSOCK, "a socket"},
                                                                              {S_IFCHR, "a device"},
                                                                              {S_IFBLK, "a device"}}};
  const auto* found = std::ranges::find(kNames, kind, &std::pair<mode_t, std::string_view>::first);
  return found != kNames.end() ? found->second : "no file";
}

StorageError NoFileOfOurs(const fs::path& file, mode_t kind) {
  return StorageError(fmt::format("{} is {}, not a file of the game's", file.string(), KindName(kind)));
}

/// Where the lock's file tells which process holds it.
constexpr char kLockFileName[] = ".lock";

int MakeAndOpenFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Never blocks, nor follows a link out of the folder; only a regular file is taken.
int OpenLockFile(const fs::path& folder) {
  constexpr mode_t kPermissions = 0644;
  const int opened = open((folder / kLockFileName).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, kPermissions);
  struct stat status {};
  if (opened < 0 || (fstat(opened, &status) == 0 && S_ISREG(status.st_mode))) return opened;
  close(opened);
  errno = EINVAL;
  return -1;
}

enum class Locking { kTaken, kHeldElsewhere, kFailed };

Locking Lock(const FileDescriptor& file) {
  if (!file) return Locking::kFailed;
  if (flock(file.number(), LOCK_EX | LOCK_NB) == 0) return Locking::kTaken;
  return errno == EWOULDBLOCK ? Locking::kHeldElsewhere : Locking::kFailed;
}

/// Puts this process's number in the lock's file for others to name. A file that cannot be written only costs
/// them the number.
void SignLockFile(const FileDescriptor& file) {
  const std::string number = fmt::format("{}\n", getpid());
  if (ftruncate(file.number(), 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(file.number(), number.data(), number.size(), 0);
  }
}

/// `signed_by_it`: whether the other copy holds the lock's file, and so has put its number there; a copy that
/// could lock only the folder leaves the number of an earlier one.
std::string HeldElsewhere(const fs::path& folder, bool signed_by_it) {
  const std::string process = signed_by_it ? ReadFile(folder / kLockFileName).value_or("") : "";
  const auto digits = process.find_first_not_of("0123456789");
  const std::string number = process.substr(0, digits);
  const std::string who = number.empty() ? "another copy of the game"
                                         : fmt::format("another copy of the game, process {},", number);
  return fmt::format("{} is already running on {}; close it first", who, folder.string());
}

}  // namespace

bool IsThere(const fs::path& file) { return KindOf(file).has_value(); }

void RefuseUnlessFileOrNothing(const fs::path& file) {
  const std::optional<mode_t> kind = KindOf(file);
  if (kind && *kind != S_IFREG) throw NoFileOfOurs(file, *kind);
}

FileDescriptor::~FileDescriptor() {
  if (*this) close(number_);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  try {
    return ReadIfThere(file);
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadIfThere(const fs::path& file) {
  // Without blocking, so that a pipe in the file's place is refused rather than waited on.
  const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!opened && errno == ENOENT) return std::nullopt;
  if (!opened) ThrowFailure("read", file);
  struct stat status {};
  if (fstat(opened.number(), &status) != 0) ThrowFailure("read", file);
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    ThrowFailure("read", file);
  }
  if (!S_ISREG(status.st_mode)) throw NoFileOfOurs(file, status.st_mode & S_IFMT);
  std::string contents;
  std::array<char, 64 * 1024> chunk{};
  for (;;) {
    const ssize_t got = read(opened.number(), chunk.data(), chunk.size());
    if (got == 0) return contents;
    if (got > 0) {
      contents.append(chunk.data(), static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      ThrowFailure("read", file);
    }
  }
}

fs::path DraftOf(const fs::path& file) { return file.string() + ".new"; }

void ReplaceFile(const fs::path& file, std::string_view contents) {
  constexpr mode_t kPermissions = 0644;
  const std::string draft_name = DraftOf(file);
  // Without blocking, and emptied only once it is known to be a file: whatever else bears the draft's name
  // is no draft of ours, and stays.
  const FileDescriptor draft(
      open(draft_name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kPermissions));
  if (!draft) {
    const std::string reason = std::strerror(errno);
    RefuseUnlessFileOrNothing(draft_name);
    throw StorageError(fmt::format("cannot write {}: {}", file.string(), reason));
  }
  struct stat status {};
  if (fstat(draft.number(), &status) != 0) ThrowFailure("write", file);
  if (!S_ISREG(status.st_mode)) throw NoFileOfOurs(draft_name, status.st_mode & S_IFMT);
  if (ftruncate(draft.number(), 0) == 0 && WriteToDisk(draft, contents) &&
      rename(draft_name.c_str(), file.c_str()) == 0) {
    // Else a power cut could bring back the old file after the store has let go of the new one's contents.
    SyncFolderOf(file);
    return;
  }

  const std::string reason = std::strerror(errno);
  unlink(draft_name.c_str());
  throw StorageError(fmt::format("cannot write {}: {}", file.string(), reason));
}

void SyncFile(const fs::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!opened || fsync(opened.number()) != 0) ThrowFailure("write", file);
}

void RenameFile(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) ThrowFailure(fmt::format("rename {} to", from.string()), to);
  SyncFolderOf(to);
}

fs::path MoveAside(const fs::path& file) {
  std::error_code error;
  int number = 1;
  while (IsThere(AsideName(file, number))) ++number;
  const fs::path aside = AsideName(file, number);
  fs::rename(file, aside, error);
  if (error) throw StorageError(fmt::format("cannot move {} aside: {}", file.string(), error.message()));
  LogError(fmt::format("{} is damaged and has been kept as {}", file.string(), aside.filename().string()));
  return aside;
}

bool HasBeenMovedAside(const fs::path& file) { return LastMovedAside(file).has_value(); }

std::optional<fs::path> LastMovedAside(const fs::path& file) {
  std::optional<fs::path> last;
  for (int number = 1; IsThere(AsideName(file, number)); ++number) last = AsideName(file, number);
  return last;
}

// Both are locked where they can be, so that two copies exclude each other whichever of them each could take.
FolderLock::FolderLock(const fs::path& folder)
    : folder_(MakeAndOpenFolder(folder)), file_(OpenLockFile(folder)) {
  const int file_error = file_ ? 0 : errno;
  const Locking on_folder = Lock(folder_);
  const Locking on_file = Lock(file_);
  if (on_folder == Locking::kHeldElsewhere || on_file == Locking::kHeldElsewhere)
    throw FatalError(HeldElsewhere(folder, on_file == Locking::kHeldElsewhere));
  if (on_folder == Locking::kFailed && on_file == Locking::kFailed) {
    throw FatalError(
        fmt::format("cannot keep a second copy of the game out of {}: {}; make it readable and "
                    "writable",
                    folder.string(), std::strerror(file_error != 0 ? file_error : errno)));
  }
  if (on_file == Locking::kTaken) SignLockFile(file_);
}

}  // namespace engine
