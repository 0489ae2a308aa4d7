// Whole files in and out. Strings hold bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// What keeps the game from using a folder or a file, as the player is told of it.
enum class StorageFault {
  Other,
  DiskFull,
  ReadOnly,      // the folder or the file can't be written
  DanglingLink,  // a link on the way leads to nothing; whatever it led to is untouched
  SecondCopy,    // another copy of the game has the folder
  HeldByOther,   // another program holds the save
  NotAFolder,    // a file stands where a folder should be
};

// The fault that the system's error number means.
StorageFault FaultOfSystemError(int systemError);

// Its text names the file and is fit for the log. `Place` is the folder or file the fault is in, and `LinkTarget`
// where a dangling link leads.
struct StorageError : std::runtime_error {
  explicit StorageError(const std::string& text, StorageFault fault = StorageFault::Other,
                        std::filesystem::path place = {}, std::filesystem::path linkTarget = {})
      : runtime_error(text), Fault(fault), Place(std::move(place)), LinkTarget(std::move(linkTarget)) {}
  StorageFault Fault;
  std::filesystem::path Place;
  std::filesystem::path LinkTarget;
};

// The first link on the way to `path` that leads nowhere, if there is one, with where it leads.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> DanglingLinkOn(
    const std::filesystem::path& path);

// Nothing when the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// What a write must outlast. Outlasting a power cut means waiting for the disk.
enum class Outlast { PowerCut, Crash };

// Replaces the file, creating its folder if need be. The file always holds either the old bytes or the new ones.
// Throws StorageError, leaving the old ones.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Outlast outlast = Outlast::PowerCut);

// Keeps other processes out of a folder for as long as it lives, or until this process ends in any way.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);  // creates the folder; throws StorageError
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace Engine
