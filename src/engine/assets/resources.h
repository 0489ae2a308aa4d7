// The built-in assets, by resource path. Paths have no extension and ignore case; each asset is read once a run.
//
// An asset class derives from Resource and says how it is made, in one of two ways:
//
//   static constexpr std::string_view kExtensions = ".json .txt";
//   static Asset<T> Decode(ResourceData data);       // From a file of its own; throws on bad data.
//
//   static Asset<T> Find(std::string_view path);     // From within another asset; null when there is none.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

struct Resource {
  virtual ~Resource() = default;
};

template <class T>
using Asset = std::shared_ptr<const T>;

struct ResourceData {
  std::string Path;
  std::string Bytes;
};

// An asset class as a value, for code that passes requests along.
struct ResourceType {
  const std::type_info* Class = nullptr;
  std::string_view Extensions;
  Asset<Resource> (*Decode)(ResourceData) = nullptr;
  Asset<Resource> (*Find)(std::string_view) = nullptr;

  template <class T>
  static ResourceType Of() {
    if constexpr (requires { T::kExtensions; }) {
      return {&typeid(T), T::kExtensions,
              [](ResourceData data) -> Asset<Resource> { return T::Decode(std::move(data)); }};
    } else {
      return {&typeid(T), {}, nullptr, [](std::string_view path) -> Asset<Resource> { return T::Find(path); }};
    }
  }
};

struct TextAsset : Resource {
  static constexpr std::string_view kExtensions = ".json .txt";
  static Asset<TextAsset> Decode(ResourceData data);

  std::string Text;
};

namespace Resources {

// Null when there is no such asset. A damaged one throws.
Asset<Resource> Load(std::string_view path, const ResourceType& type);

template <class T>
Asset<T> Load(std::string_view path) {
  return std::static_pointer_cast<const T>(Load(path, ResourceType::Of<T>()));
}

[[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type);

// Throws an error that names the path when there is no such asset.
template <class T>
Asset<T> Require(std::string_view path) {
  Asset<T> asset = Load<T>(path);
  if (!asset) ThrowMissing(path, typeid(T));
  return asset;
}

// The sorted paths of the files with that extension whose path begins with `prefix`.
std::vector<std::string> List(std::string_view prefix, std::string_view extension);

// Adds or replaces a file ("UI/Test.xml") for this run, before its first load.
void Provide(std::string fileName, std::string bytes);

// Where a file shipped beside the game lies, whether or not it exists.
std::filesystem::path StreamingAssetPath(std::string_view name);

}  // namespace Resources
}  // namespace Engine
