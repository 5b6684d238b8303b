#include "engine/storage/files.h"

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

int MakeAndOpenFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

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
  if (!S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    ThrowFailure("read", file);
  }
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

void ReplaceFile(const fs::path& file, std::string_view contents) {
  constexpr mode_t kPermissions = 0644;
  const std::string draft_name = file.string() + ".new";
  const FileDescriptor draft(
      open(draft_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPermissions));
  if (draft && WriteToDisk(draft, contents) && rename(draft_name.c_str(), file.c_str()) == 0) {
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
  while (fs::exists(AsideName(file, number), error)) ++number;
  const fs::path aside = AsideName(file, number);
  fs::rename(file, aside, error);
  if (error) throw StorageError(fmt::format("cannot move {} aside: {}", file.string(), error.message()));
  LogError(fmt::format("{} is damaged and has been kept as {}", file.string(), aside.filename().string()));
  return aside;
}

bool HasBeenMovedAside(const fs::path& file) { return LastMovedAside(file).has_value(); }

std::optional<fs::path> LastMovedAside(const fs::path& file) {
  std::error_code error;
  std::optional<fs::path> last;
  for (int number = 1; fs::exists(AsideName(file, number), error); ++number) last = AsideName(file, number);
  return last;
}

// The lock is on the folder itself, so that it can be had where nothing can be written.
FolderLock::FolderLock(const fs::path& folder) : folder_(MakeAndOpenFolder(folder)) {
  if (folder_ && flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError(
        fmt::format("another copy of the game is already running on {}; close it first", folder.string()));
  }
}

}  // namespace engine
