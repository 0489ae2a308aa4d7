/*
 * Wraps SQLite's default VFS so that one store's writes can be refused on cue. The constructor
 * registers a copy of that VFS with its own open call, and each file opened through it gets a
 * wrapper that forwards to the real file. Writes and exclusive locks on a watched file ask the
 * disk first; writes and truncations report back, so the peak size can be kept. The disk, the real
 * VFS and the shim are globals, which is why one disk lives at a time.
 */
#include "support/failing_disk.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {
namespace fs = std::filesystem;
namespace {

FailingDisk* disk = nullptr;
sqlite3_vfs* real = nullptr;
// Static, because connections that are still open keep pointing to it after the disk has gone.
sqlite3_vfs shim;

// The block SQLite allocates for each open file: this header, with the real VFS's own file object
// right behind it. `base` has to stay first, since SQLite passes a sqlite3_file pointer that Of()
// casts back to this type.
struct File {
  sqlite3_file base;
  // Kept without a copy: SQLite holds the name valid until the file is closed.
  const char* name;
  bool isWatched;  // a file of the disk's store, and not of another
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
// The disk that watches the file, while it lives: a store may stay open after it has gone.
FailingDisk* WatcherOf(sqlite3_file* file) { return Of(file)->isWatched ? disk : nullptr; }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file)->Real(); }

int Close(sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return RealOf(file)->pMethods->xRead(RealOf(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  FailingDisk* watcher = WatcherOf(file);
  // The disk is told where the write would end, not just its length, so it can tell growth from
  // overwriting. A refusal returns before the real file is touched.
  if (const int refused = watcher ? watcher->BeforeWrite(Of(file)->name, offset + amount) : SQLITE_OK;
      refused != SQLITE_OK) {
    return refused;
  }
  const int result = RealOf(file)->pMethods->xWrite(RealOf(file), buffer, amount, offset);
  if (watcher) watcher->AfterWrite();
  return result;
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const int result = RealOf(file)->pMethods->xTruncate(RealOf(file), size);
  if (FailingDisk* watcher = WatcherOf(file)) watcher->AfterWrite();
  return result;
}
int Sync(sqlite3_file* file, int flags) { return RealOf(file)->pMethods->xSync(RealOf(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealOf(file)->pMethods->xFileSize(RealOf(file), size); }
int Lock(sqlite3_file* file, int level) {
  // Shared locks pass, so reading goes on while writers are told the store is busy. The order of
  // the tests matters, as RefusesLock() also counts an attempt when it refuses.
  if (level > SQLITE_LOCK_SHARED && WatcherOf(file) && WatcherOf(file)->RefusesLock()) return SQLITE_BUSY;
  return RealOf(file)->pMethods->xLock(RealOf(file), level);
}
int Unlock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return RealOf(file)->pMethods->xFileControl(RealOf(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, out);
}
// A writer takes its lock here in a write-ahead log; readers take shared ones, which another program leaves free.
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  // Both flags are needed: releasing an exclusive lock carries SQLITE_SHM_EXCLUSIVE as well, and
  // refusing that would leave the lock held.
  if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && WatcherOf(file) &&
      WatcherOf(file)->RefusesLock()) {
    return SQLITE_BUSY;
  }
  return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleteFlag); }

// Version 2 has the shared-memory methods that a write-ahead log needs, but not the memory-mapped
// fetches of version 3, so reads of file content come through Read().
const sqlite3_io_methods methods{
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* wrapped = Of(file);
  wrapped->name = name;
  wrapped->isWatched = disk && disk->Watches(name);
  // SQLite calls xClose on any file whose methods are set, even after a failed open, so they stay
  // null until the real open succeeds.
  wrapped->base.pMethods = nullptr;
  const int result = real->xOpen(real, name, wrapped->Real(), flags, outFlags);
  if (result == SQLITE_OK) wrapped->base.pMethods = &methods;
  return result;
}

int Delete(sqlite3_vfs* /*vfs*/, const char* name, int syncDirectory) {
  return real->xDelete(real, name, syncDirectory);
}

}  // namespace

FailingDisk::FailingDisk(const fs::path& watched) : store(fs::weakly_canonical(fs::absolute(watched))) {
  if (disk) throw std::logic_error("one failing disk at a time");
  disk = this;
  // The default has to be looked up before the shim is registered, or the shim would find itself.
  real = sqlite3_vfs_find(nullptr);
  shim = *real;
  // Asks SQLite for room for both parts: a header of 24 bytes and a real file object of 120 make
  // 144.
  shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  shim.zName = "failing-disk";
  shim.xOpen = Open;
  shim.xDelete = Delete;
  // The 1 makes the shim the default, so code that names no VFS opens its stores through it.
  sqlite3_vfs_register(&shim, 1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&shim);
  // Makes the real VFS the default again for stores opened from now on.
  sqlite3_vfs_register(real, 1);
  disk = nullptr;
}

// SQLite names the log, the index and the journal after their store, each with a suffix of its own. A temporary file
// has no name.
bool FailingDisk::Watches(const char* name) const {
  if (!name) return false;
  // Both paths are made canonical, so a relative path or a linked folder still matches the store.
  const fs::path opened = fs::weakly_canonical(fs::absolute(name));
  if (opened.parent_path() != store.parent_path()) return false;
  const std::string file = opened.filename().string(), own = store.filename().string();
  return file == own || file == own + "-wal" || file == own + "-shm" || file == own + "-journal";
}

void FailingDisk::LeaveRoom(std::optional<int64_t> bytes) {
  // Keeps a total, not a remainder: with 40960 bytes taken, room for 8192 sets the bound at 49152.
  // Space freed later can be used again.
  capacity = bytes ? std::optional(Taken() + *bytes) : bytes;
}

int64_t FailingDisk::Taken() const {
  std::error_code error;
  const int64_t file = static_cast<int64_t>(fs::file_size(store, error));
  return (error ? 0 : file) + Beside();
}

int64_t FailingDisk::Beside() const {
  int64_t bytes = 0;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code error;
    const auto size = fs::file_size(store.string() + suffix, error);
    if (!error) bytes += static_cast<int64_t>(size);
  }
  return bytes;
}

int FailingDisk::BeforeWrite(const char* name, int64_t end) {
  // Counted before any refusal, so failed attempts show up in TakeWrites() too.
  ++writes;
  switch (now.load()) {
    case Trouble::Full:
      return SQLITE_FULL;
    case Trouble::ReadOnly:
      return SQLITE_READONLY;
    case Trouble::Broken:
      return SQLITE_IOERR_WRITE;
    default:
      break;
  }
  if (!capacity || !name) return SQLITE_OK;
  std::error_code error;
  const auto size = fs::file_size(name, error);
  // Only bytes past the current end count. In a file of 8192 bytes, a write ending at 12288 grows
  // it by 4096, while one ending at 4096 adds nothing and passes even on a disk that is exactly
  // full.
  const int64_t growth = std::max<int64_t>(0, end - (error ? 0 : static_cast<int64_t>(size)));
  return Taken() + growth > *capacity ? SQLITE_FULL : SQLITE_OK;
}

// The index grows through ShmMap(), which does not report, so that growth is seen at the next
// write or truncation.
void FailingDisk::AfterWrite() { mostBeside = std::max(mostBeside, Beside()); }

}  // namespace Engine
