// A disk that fails the save's writes on cue: full once it holds a given room, read-only, failing, or locked by
// another program. It stands between SQLite and the real files it opens while it lives, so it needs no mount; a save
// opened before it is not watched.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

class FailingDisk {
 public:
  enum class Trouble { None, Full, ReadOnly, Broken, Locked };

  // The save's files in `folder` are the ones it watches.
  explicit FailingDisk(std::filesystem::path folder);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  void Fail(Trouble trouble) { now = trouble; }

  // From now on the save's files (the file, its log and its index) may take only `bytes` more than they take now;
  // nothing means no bound.
  void LeaveRoom(std::optional<int64_t> bytes);

  // The writes and write locks tried since the last call.
  int TakeWrites() { return writes.exchange(0); }

  // The most that the log and index together took beyond the file.
  int64_t MostBeside() const { return mostBeside; }

  // For the file methods.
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

  std::filesystem::path folder;
  std::atomic<Trouble> now = Trouble::None;
  std::optional<int64_t> capacity;
  std::atomic<int> writes = 0;
  int64_t mostBeside = 0;
};

}  // namespace Engine
