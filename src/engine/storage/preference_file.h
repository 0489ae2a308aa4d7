// The SQLite file behind the preferences, "prefs.db", with a short rotation of spare copies that passed a check.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

struct sqlite3;

namespace Engine {

// A write that failed, with the kind of trouble the player is told of.
struct SaveFailure : StorageError {
  SaveFailure(const std::string& text, Preferences::Fault cause) : StorageError(text), Cause(cause) {}
  Preferences::Fault Cause;
};

class PreferenceFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  using Keys = std::set<std::string>;

  // The write-ahead log is checkpointed once it holds this much, and cut back to it; at close it goes altogether.
  static constexpr int kLogBytes = 128 * 1024;
  // Spare copies, newest first. One bad moment can then never take the only good one.
  static constexpr int kCopies = 3;

  // Locks the folder and fills `values`. A damaged file is set aside and the newest spare copy that passes the check
  // takes its place; any other trouble throws StorageError and touches nothing.
  PreferenceFile(const std::filesystem::path& folder, Values& values);
  ~PreferenceFile();

  // One transaction; a changed key without a value is deleted. Throws SaveFailure with the file as it was.
  void Write(const Values& values, const Keys& changed);

  // Checks the file, unless that was just done, and when it is sound makes it the newest spare copy. Returns whether it
  // did; a failure is logged.
  bool RefreshCopies(bool isChecked = false);

  // Opened on a file that it may only read; each write tries again to open it for writing.
  bool IsReadOnly() const { return isReadOnly; }

  Preferences::Recovery Recovered = Preferences::Recovery::None;
  int64_t RestoredCopyTime = 0;  // Unix seconds

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Connect();
  void Prepare(bool isNew);
  void MendLeftovers();
  bool Load(Values& values, bool mustExist);
  void Recover(Values& values);
  std::filesystem::path SetAside();
  void Checkpoint();

  FolderLock lock;
  std::filesystem::path path;
  std::array<std::filesystem::path, kCopies> copies;
  std::unique_ptr<sqlite3, Closer> db;
  bool isReadOnly = false;
  bool mustReconnect = false;
};

}  // namespace Engine
