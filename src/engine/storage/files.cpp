/*
 * Reads and replaces whole files through POSIX calls, and locks a folder against other processes.
 * Writing and locking both create the folder first and report trouble as a StorageError, whose
 * fault comes from errno or from a dangling link found on the way; reading merely returns nothing.
 * OpenFile closes its descriptor when it goes out of scope, except that FolderLock takes its own
 * over.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct OpenFile {
  // Without O_CLOEXEC a program started from here would inherit the descriptor, and the folder's
  // lock with it. A failed open leaves -1 and the cause in errno.
  OpenFile(const fs::path& path, int flags) : Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (Descriptor >= 0) close(Descriptor);
  }

  int Descriptor;
};

void CreateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return;
  if (const auto link = DanglingLinkOn(folder)) {
    throw StorageError(fmt::format("Cannot create the folder {}: the link {} leads to {}, which is missing",
                                   folder.string(), link->first.string(), link->second.string()),
                       StorageFault::DanglingLink, link->first, link->second);
  }
  throw StorageError(fmt::format("Cannot create the folder {}: {}", folder.string(), error.message()),
                     FaultOfSystemError(error.value()), folder);
}

// A write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the other
// 6. An interrupted call is repeated, and on failure errno still tells the caller why.
bool WriteAll(const OpenFile& file, std::string_view bytes) {
  if (file.Descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

StorageFault FaultOfSystemError(int systemError) {
  using enum StorageFault;
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
      return DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return ReadOnly;
    case EWOULDBLOCK:
      return SecondCopy;
    case ENOTDIR:
    case EEXIST:
      return NotAFolder;
    default:
      return Other;
  }
}

std::optional<std::pair<fs::path, fs::path>> DanglingLinkOn(const fs::path& path) {
  fs::path prefix;
  for (const fs::path& part : fs::absolute(path).lexically_normal()) {
    prefix /= part;
    std::error_code error;
    // is_symlink looks at the link itself and exists follows it, so a link that doesn't "exist"
    // dangles. If /a/b links to a missing /x, the path /a/b/c yields /a/b and /x.
    if (!fs::is_symlink(prefix, error)) {
      if (!fs::exists(prefix, error)) return std::nullopt;  // nothing further on the way can be a link
      continue;
    }
    if (!fs::exists(prefix, error)) return std::pair(prefix, fs::read_symlink(prefix, error));
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.Descriptor < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t count = read(file.Descriptor, buffer.data(), buffer.size());
    // Zero marks the end, so an empty file gives an empty string and not nothing.
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer.data(), count);
  }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, Outlast outlast) {
  const bool flush = outlast == Outlast::PowerCut;
  const fs::path folder = fs::absolute(path).parent_path();
  CreateFolder(folder);
  // The temporary file lies in the same folder because rename can't cross file systems. For
  // "prefs.db" it is ".prefs.db.tmp".
  const fs::path temporary = folder / fmt::format(".{}.tmp", path.filename().string());
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The bytes must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (!WriteAll(file, bytes) || (flush && fsync(file.Descriptor) != 0) ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    // Kept first, since unlink may overwrite errno.
    const int cause = errno;
    unlink(temporary.c_str());
    throw StorageError(fmt::format("Cannot write {}: {}", path.string(), std::strerror(cause)),
                       FaultOfSystemError(cause), path);
  }
  if (flush) fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).Descriptor);  // makes the new name last
}

FolderLock::FolderLock(const fs::path& folder) {
  CreateFolder(folder);
  OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
  if (opened.Descriptor < 0 || flock(opened.Descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    throw StorageError(cause == EWOULDBLOCK
                           ? fmt::format("Another copy of the game is already running on {}", folder.string())
                           : fmt::format("Cannot use the folder {}: {}", folder.string(), std::strerror(cause)),
                       FaultOfSystemError(cause), folder);
  }
  // Leaves -1 behind so that `opened` doesn't close the descriptor, which would release the lock.
  descriptor = std::exchange(opened.Descriptor, -1);
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace Engine
