// The SQLite file behind the preferences, "prefs.db", with its spare copy from the last good start.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

struct sqlite3;

namespace Engine {

class PreferenceFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  using Keys = std::set<std::string>;

  // Locks the folder and fills `values`. A damaged file is set aside and the spare copy takes its place; any other
  // trouble throws StorageError and touches nothing.
  PreferenceFile(const std::filesystem::path& folder, Values& values);

  // One transaction; a changed key without a value is deleted. Throws StorageError with the file as it was.
  void Write(const Values& values, const Keys& changed);

  Preferences::Recovery Recovered = Preferences::Recovery::None;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  bool Load(Values& values, bool mustExist);
  void Recover(Values& values);
  std::filesystem::path SetAside();
  void KeepSpare();

  FolderLock lock;
  std::filesystem::path path;
  std::filesystem::path spare;
  std::unique_ptr<sqlite3, Closer> db;
};

}  // namespace Engine
