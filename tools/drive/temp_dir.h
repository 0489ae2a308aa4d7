// A folder that is removed with everything in it.
#pragma once

#include <filesystem>

namespace Drive {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace Drive
