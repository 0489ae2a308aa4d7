// A disk that fails one store's writes on cue: full once the store holds a given room, read-only, failing, or locked by
// another program. It stands between SQLite and the real files it opens while it lives, so it needs no mount. Only the
// store it is given is watched, with its log, index and journal; any other file SQLite opens meanwhile goes through
// untouched, as does a store opened before it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

class FailingDisk {
 public:
  enum class Trouble { None, Full, ReadOnly, Broken, Locked };

  // `store` is the SQLite file to watch, such as a data folder's "prefs.db".
  explicit FailingDisk(const std::filesystem::path& store);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  void Fail(Trouble trouble) { now = trouble; }

  // From now on the store's files (the file, its log and its index) may take only `bytes` more than they take now;
  // nothing means no bound.
  void LeaveRoom(std::optional<int64_t> bytes);

  // The store's writes and write locks tried since the last call.
  int TakeWrites() { return writes.exchange(0); }

  // The most that the log and index together took beyond the file.
  int64_t MostBeside() const { return mostBeside; }

  // For the file methods.
  bool Watches(const char* name) const;
  int BeforeWrite(const char* name, int64_t end);
  bool RefusesLock() {
    if (now != Trouble::Locked) return false;
    ++writes;
    return true;
  }
  void AfterWrite();

 private:
  int64_t Taken() const;
  int64_t Beside() const;

  std::filesystem::path store;
  std::atomic<Trouble> now = Trouble::None;
  std::optional<int64_t> capacity;
  std::atomic<int> writes = 0;
  int64_t mostBeside = 0;
};

}  // namespace Engine
