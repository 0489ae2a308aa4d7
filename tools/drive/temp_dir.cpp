/*
 * Makes a uniquely named folder under the system's temporary folder and deletes it on destruction.
 */
#include "drive/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace Drive {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = fs::temp_directory_path() / "emberline-XXXXXX";
  // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace Drive
