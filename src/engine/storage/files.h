// Whole files in and out. Strings hold bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Its text names the file and is fit to show to the player. `SystemError` is the system's number for the cause, when
// there is one.
struct StorageError : std::runtime_error {
  explicit StorageError(const std::string& text, int systemError = 0) : runtime_error(text), SystemError(systemError) {}
  int SystemError;
};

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
