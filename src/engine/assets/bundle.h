// Several asset files packed into one run of bytes, as a downloaded patch is.
//
// The format is the line "EMBERLINE BUNDLE 1", then for each file the line "<size> <name>" and that many bytes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"

namespace Engine {

class Bundle {
 public:
  // From file name ("GameBoard.xml") to contents.
  using Files = std::map<std::string, std::string>;

  static std::string Pack(const Files& files);

  // Throws when the bytes are not a whole bundle.
  explicit Bundle(std::string_view bytes);

  // Null when the bundle holds no such asset. The asset outlives the bundle.
  Asset<Resource> Load(std::string_view name, const ResourceType& type) const;

  template <class T>
  Asset<T> Load(std::string_view name) const {
    return std::static_pointer_cast<const T>(Load(name, ResourceType::Of<T>()));
  }

 private:
  Files files;  // By lower-case name.
};

}  // namespace Engine
